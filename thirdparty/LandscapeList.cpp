#include "thirdparty/LandscapeList.h"
#include "common/core/AppError.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/ui/Qrfinit.h"
#include "common/ui/Services.h"
#include <QDateTime>

LandscapeList::LandscapeList(const QString& title, Layout layout) : title_(title), layout_(std::move(layout))
{
    settings_ = systemPrinter;
    // The lists are always landscape, whatever orientation the dialog chose.
    settings_.orientation = QPageLayout::Landscape;
}

bool LandscapeList::print(QWidget* owner, const QString& title, const Layout& layout,
                          const std::function<void(LandscapeList&)>& body)
{
    PrinterSettings chosen = systemPrinter;
    if (!ui().printerDialog(owner, chosen))
        return false;
    systemPrinter = chosen;
    LandscapeList list(title, layout);
    try {
        WaitCursor wait;
        body(list);
    } catch (const AppError& e) {
        aff_erreur(e);
    }
    if (list.job_)
        list.job_->end();
    systemPrinter.orientation = QPageLayout::Portrait;
    return true;
}

PageWriter& LandscapeList::page()
{
    if (!job_) {
        job_ = ui().newPrintJob(settings_, title_);
        job_->setOrientation(QPageLayout::Landscape);
        job_->setFont(layout_.fontName, 10);
    }
    return *job_;
}

void LandscapeList::header()
{
    PageWriter& w = page();
    w.box(100, 100, layout_.right, 500);
    for (int x : layout_.rules)
        w.line(x, 500, x, layout_.rulesBottom);
    w.setFont(layout_.fontName, 13, true);
    w.text(200, 200, ctx.nom_dossier);
    w.text(6000, 200, title_);
    const QDateTime now = QDateTime::currentDateTime();
    w.setFont(layout_.fontName, 10, true);
    w.text(11000, 200, QStringLiteral("Edition du : ") + now.toString(QStringLiteral("dd/MM/yyyy")) +
                           QStringLiteral(" à ") + now.toString(QStringLiteral("hh:mm")));
    w.text(layout_.pageLabelX, 200, QStringLiteral("Page : "));
    w.text(layout_.pageNumberX, 200, QString::number(w.page()));
    w.setFont(layout_.fontName, 10, false);
    y = layout_.firstY;
    if (layout_.headings) {
        layout_.headings(*this);
        w.setFont(layout_.fontName, 10, false);
        y = layout_.firstY;
    }
}

void LandscapeList::newPage()
{
    page().newPage();
    header();
}

void LandscapeList::breakIfPast(int limit)
{
    if (y > limit)
        newPage();
}

void LandscapeList::records(Recordset& rs, int gap, const std::function<void()>& printOne)
{
    rs.moveFirst();
    if (rs.eof())
        throw DbError(dberr::NoCurrentRow, QStringLiteral("Aucun enregistrement en cours."));
    header();
    for (;;) {
        printOne();
        rs.moveNext();
        if (rs.eof())
            break;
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
    if (!v.isNull())
        page().text(x, y, prefix + v.toString());
}

void LandscapeList::box(int height, int x1, int x2)
{
    page().box(x1, y, x2 < 0 ? layout_.right : x2, y + height);
}
