#pragma once
#include "common/print/PageWriter.h"
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class Recordset;
class ReportPage;

// The landscape printed lists of the customer and supplier windows.
//
// Page header (`header()`, the windows' edt_entete, drawn by the common
// ReportPage in its landscape form): a title box from (100,100)
// to (right,500) holding the company name `ctx.nom_dossier` at (200,200) and the
// title at (6000,200) in 13 pt bold, "Edition du : " dd/mm/yyyy " à " hh:mm at
// (11000,200) and "Page : " with the page number in 10 pt bold; optional column
// rules from y 500 and headings; then 10 pt not bold and `y` = firstY.
//
// Usage, from a print button:
//   LandscapeList::print(this, "LISTE DES FOURNISSEURS", {}, [&](LandscapeList& l) {
//       Recordset rs = db.query(sql, params);
//       l.records(rs, 200, [&] {                 // one record in its own box
//           l.font(8); l.box(400);
//           l.text(300, rs.text("fou_cod") + " " + rs.text("fou_nom"));
//           l.field(10000, rs, "fou_tel", "Tel  ");    // nothing when Null
//           l.y += 200; ...
//       });
//   });
//   close();   // the window closes whatever the outcome
//
// `print` shows the printer dialog (cancel: nothing printed, no message), opens
// the job in landscape on the first drawing (an empty selection fails before it,
// so no page comes out), sends it, and puts the printer back to portrait. An
// AppError/DbError thrown by the body goes to the common error box; the pages
// already drawn are printed.
class LandscapeList {
public:
    struct Layout {
        QString fontName = QStringLiteral("Times New Roman");
        int right = 16000;            // right edge of the title box
        int pageLabelX = 14000;       // "Page : "
        int pageNumberX = 15000;      // the page number, same line
        QList<int> rules;             // vertical column rules, from y 500 to rulesBottom
        int rulesBottom = 10500;
        int firstY = 500;             // y after the header
        std::function<void(LandscapeList&)> headings;  // drawn after the title box
    };

    LandscapeList(const QString& title, Layout layout);
    ~LandscapeList();

    // Returns false when the printer dialog was cancelled.
    static bool print(QWidget* owner, const QString& title, const Layout& layout,
                      const std::function<void(LandscapeList&)>& body);

    int y = 0;           // the windows' Y: position of the line being printed
    static constexpr int kLimit = 10000;  // a page breaks when y is past it

    PageWriter& page();  // the job, opened on first use
    bool started() const { return job_ != nullptr; }
    const Layout& layout() const { return layout_; }

    void header();                       // draws the header on the current page
    void newPage();                      // new page, then its header
    void breakIfPast(int limit = kLimit);  // newPage() when y > limit

    // The record loop of the lists: first record (none: the engine's no-current-row
    // error, before anything is drawn), first header, then for each record
    // printOne(); after every record but the last, breakIfPast() and y += gap.
    void records(Recordset& rs, int gap, const std::function<void()>& printOne);

    // Drawing at the current y, in the list's font.
    void font(double points, bool bold = false);
    void text(int x, const QString& s);
    void textRight(int xRight, const QString& s);
    // prefix + field at x, only when the field is not Null.
    void field(int x, const Recordset& rs, const QString& name, const QString& prefix = {});
    void box(int height, int x1 = 100, int x2 = -1);  // (x1,y)-(x2 or right, y+height)

private:
    QString title_;
    Layout layout_;
    std::unique_ptr<PageWriter> job_;
    std::unique_ptr<ReportPage> frame_;   // the common page header, in its landscape form
};
