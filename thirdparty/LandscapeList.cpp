/*
 * Prints a landscape list report record by record. print asks for a printer, makes a LandscapeList
 * and runs the caller's body on it. The first drawing call goes through page, which opens the
 * print job and builds the ReportPage frame, so a body that draws nothing opens no job. y is the
 * shared current line: header resets it to the layout's firstY, records moves it by gap and breaks
 * pages through breakIfPast, and text, field and box draw at it.
 */
#include "thirdparty/LandscapeList.h"
#include "common/core/AppError.h"
#include "common/print/Modulimp.h"
#include "common/print/ReportPage.h"
#include "common/db/Recordset.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"

LandscapeList::LandscapeList(const QString& title, Layout layout) : title_(title), layout_(std::move(layout)) {}

LandscapeList::~LandscapeList() = default;

bool LandscapeList::print(QWidget* owner, const QString& title, const Layout& layout,
                          const std::function<void(LandscapeList&)>& body)
{
    // A cancelled printer choice prints nothing and returns false.
    if (choix_imprimante(owner, 0) == kPrinterCancelled)
        return false;
    LandscapeList list(title, layout);
    try {
        WaitCursor wait;
        body(list);
    } catch (const AppError& e) {
        // An AppError from the body is shown, and whatever was already drawn still ends as a job.
        aff_erreur(e);
    }
    // The job is ended only when one was opened; otherwise the printer orientation is reset to
    // portrait. true is returned even after an error.
    if (list.job_)
        endPrintJob(*list.job_);
    else
        systemPrinter.orientation = QPageLayout::Portrait;
    return true;
}

PageWriter& LandscapeList::page()
{
    // The job and its frame are made only once, on the first drawing call.
    if (!job_) {
        // Always landscape, whatever orientation the dialog chose.
        job_ = openPrintJob(title_, QPageLayout::Landscape);
        ReportLayout r;
        r.title = title_;
        r.orientation = QPageLayout::Landscape;
        r.font = layout_.fontName;
        r.boxLeft = 100;
        r.boxRight = layout_.right;
        r.titleInBox = true;
        r.titleX = 6000;
        r.titleY = 200;
        r.editionX = 11000;
        r.editionBold = true;
        r.pageLabelX = layout_.pageLabelX;
        r.pageNumberX = layout_.pageNumberX;
        r.bodyTop = 0;          // no framed body: each record has its own box
        r.headingRuleY = 0;
        r.linePoints = 10;
        r.firstLine = layout_.firstY;
        r.limit = kLimit;
        frame_ = std::make_unique<ReportPage>(*job_, r);
        // On each page header, every rule x in the layout gets a vertical line from 500 down to
        // rulesBottom, followed by the optional headings callback.
        frame_->extraHeader = [this](ReportPage& p) {
            for (int x : layout_.rules)
                p.writer().line(x, 500, x, layout_.rulesBottom);
            if (layout_.headings)
                layout_.headings(*this);
        };
    }
    return *job_;
}

void LandscapeList::header()
{
    // page() makes sure the frame exists before its header is drawn.
    page();
    frame_->header();
    y = layout_.firstY;
}

void LandscapeList::newPage()
{
    // header redraws the frame and moves y back to the first line of the new page.
    page().newPage();
    header();
}

void LandscapeList::breakIfPast(int limit)
{
    // A page breaks only when y has passed the limit, not when it reaches it.
    if (y > limit)
        newPage();
}

void LandscapeList::records(Recordset& rs, int gap, const std::function<void()>& printOne)
{
    rs.moveFirst();
    // An empty recordset throws before a header is drawn, so no job is opened.
    if (rs.eof())
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
    header();
    for (;;) {
        printOne();
        rs.moveNext();
        if (rs.eof())
            break;
        // The break is checked between records, before the gap is added, so the last record never
        // causes an empty page.
        breakIfPast();
        y += gap;
    }
}

void LandscapeList::font(double points, bool bold) { page().setFont(layout_.fontName, points, bold); }

void LandscapeList::text(int x, const QString& s) { page().text(x, y, s); }

void LandscapeList::textRight(int xRight, const QString& s) { page().textRight(xRight, y, s); }

void LandscapeList::field(int x, const Recordset& rs, const QString& name, const QString& prefix)
{
    const QVariant v = rs.value(name);
    // A Null field prints nothing, not even its prefix.
    if (!v.isNull())
        page().text(x, y, prefix + v.toString());
}

void LandscapeList::box(int height, int x1, int x2)
{
    // A negative x2 uses the layout's right edge; the box spans from y down to y plus height.
    page().box(x1, y, x2 < 0 ? layout_.right : x2, y + height);
}
