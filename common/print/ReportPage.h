#pragma once
#include "common/print/PageWriter.h"
#include <QString>
#include <functional>
#include <vector>

// Where the common page header puts its parts, in twips. The defaults are the
// portrait list layout; a report changes what differs.
struct ReportLayout {
    QString title;                          // the report title
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString font = QStringLiteral("Times New Roman");

    // Title box with the company name (13 pt bold).
    int boxLeft = 10, boxTop = 100, boxRight = 11500, boxBottom = 500;
    int companyX = 200, companyY = 200;
    double companyPoints = 13;

    // "Edition du : " date " à " time, then "Page : " and the number, on one line.
    int editionX = 6000, editionY = 200;
    int pageLabelX = 9500, pageNumberX = 10500;
    double editionPoints = 10;
    bool editionBold = false;

    // Report title: under the box (12 pt bold), or inside it beside the company
    // name in the company's font (titleInBox).
    int titleX = 100, titleY = 600;
    double titlePoints = 12;
    bool titleBold = true;
    bool titleInBox = false;

    // Framed body with the column headings and their rule; bodyTop 0: no frame.
    int bodyLeft = 10, bodyTop = 1000, bodyRight = 11500, bodyBottom = 15000;
    int headingRuleY = 1500;                // 0: no rule
    std::vector<int> columnRules;           // x of vertical rules, bodyTop to bodyBottom
    struct Heading {
        int x;
        QString text;
        bool right = false;                 // right-aligned on x
    };
    std::vector<Heading> headings;
    int headingY = 1200;
    double headingPoints = 8;
    bool headingBold = true;

    // Body lines.
    double linePoints = 9;                  // font of the lines after the header
    bool lineBold = false;
    int firstLine = 1500;                   // line position after the header
    int lineSpacing = 200;
    int limit = 14500;                      // past it, the next line starts a new page
};

// The common page header and the page-break rule, written once for every report.
//
//   ReportPage p(*job, layout);
//   p.begin();                       // page 1 with its header
//   for (each row) {
//       const int y = p.nextLine();  // breaks first when the previous line passed the limit
//       job->text(300, y, ...);
//   }
//   p.end();
//
// A report with its own rhythm drives y(), setY(), advance(), breakIfPast() and
// newPage() itself; extraHeader draws what its header adds on every page.
class ReportPage {
public:
    ReportPage(PageWriter& w, ReportLayout layout);

    // Company name and date of the header: by default the run context's
    // nom_dossier and today; a window passes the date it was opened.
    void setCompany(const QString& name) { company_ = name; }
    void setDate(const QString& ddmmyyyy) { date_ = ddmmyyyy; }
    // Fixes the time printed ("hh:mm"); by default the time each header is drawn.
    void setTime(const QString& hhmm) { time_ = hhmm; }
    std::function<void(ReportPage&)> extraHeader;

    void begin();                           // orientation, then the header of page 1
    void header();                          // draws the header; y = firstLine
    void newPage();                         // a new page with its header
    int nextLine();                         // see above; returns the line's y
    int advance(int dy);                    // y += dy, no break; returns y
    bool breakIfPast();                     // y > limit: new page, true
    void end();

    int y() const { return y_; }
    void setY(int y) { y_ = y; }
    int page() const { return w_.page(); }
    PageWriter& writer() { return w_; }
    const ReportLayout& layout() const { return l_; }
    int lines() const { return lines_; }    // lines given by nextLine

    // The message of a report whose selection is empty: "Edition vide".
    static void showEmpty();

private:
    PageWriter& w_;
    ReportLayout l_;
    QString company_, date_, time_;
    int y_ = 0;
    int lines_ = 0;
    bool pending_ = false;
};
