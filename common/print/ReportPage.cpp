/*
 * Draws the shared report header from a ReportLayout and tracks the vertical position of body
 * lines. Pages break lazily through nextLine or on request through breakIfPast.
 */
#include "common/print/ReportPage.h"
#include "common/core/Dates.h"
#include "common/core/RunContext.h"
#include "common/ui/Services.h"
#include <QTime>

ReportPage::ReportPage(PageWriter& w, ReportLayout layout)
    : w_(w), l_(std::move(layout)), company_(ctx.nom_dossier), date_(dates::today())
{
}

void ReportPage::begin()
{
    // Set before the header's first drawing, since the writer takes the orientation only before
    // drawing starts.
    w_.setOrientation(l_.orientation);
    header();
}

void ReportPage::header()
{
    // Without setTime, each page prints the clock at the moment its header is drawn.
    const QString time = time_.isEmpty() ? QTime::currentTime().toString(QStringLiteral("hh:mm")) : time_;
    w_.box(l_.boxLeft, l_.boxTop, l_.boxRight, l_.boxBottom);
    w_.setFont(l_.font, l_.companyPoints, true);
    w_.text(l_.companyX, l_.companyY, company_);
    if (l_.titleInBox)
        w_.text(l_.titleX, l_.titleY, l_.title);

    w_.setFont(l_.font, l_.editionPoints, l_.editionBold);
    w_.text(l_.editionX, l_.editionY,
            QStringLiteral("Edition du : ") + date_ + QStringLiteral(" à ") + time);
    w_.text(l_.pageLabelX, l_.editionY, QStringLiteral("Page : "));
    w_.text(l_.pageNumberX, l_.editionY, QString::number(w_.page()));

    if (l_.bodyTop > 0) {
        w_.box(l_.bodyLeft, l_.bodyTop, l_.bodyRight, l_.bodyBottom);
        if (l_.headingRuleY > 0)
            w_.line(l_.bodyLeft, l_.headingRuleY, l_.bodyRight, l_.headingRuleY);
        for (int x : l_.columnRules)
            w_.line(x, l_.bodyTop, x, l_.bodyBottom);
    }
    if (!l_.titleInBox && !l_.title.isEmpty()) {
        w_.setFont(l_.font, l_.titlePoints, l_.titleBold);
        w_.text(l_.titleX, l_.titleY, l_.title);
    }
    if (!l_.headings.empty()) {
        w_.setFont(l_.font, l_.headingPoints, l_.headingBold);
        for (const auto& h : l_.headings) {
            if (h.right)
                w_.textRight(h.x, l_.headingY, h.text);
            else
                w_.text(h.x, l_.headingY, h.text);
        }
    }
    // Reset before extraHeader runs, so it can move y below what it adds; pending_ is cleared
    // because the page is new.
    y_ = l_.firstLine;
    pending_ = false;
    if (extraHeader)
        extraHeader(*this);
    // Set last, so body lines use the line font whatever extraHeader chose.
    w_.setFont(l_.font, l_.linePoints, l_.lineBold);
}

void ReportPage::newPage()
{
    w_.newPage();
    header();
}

int ReportPage::nextLine()
{
    if (pending_)
        newPage();
    // With the defaults (firstLine 1500, spacing 200, limit 14500) lines fall at 1700 to 14700, 66
    // per page; the 66th sets the flag.
    y_ += l_.lineSpacing;
    ++lines_;
    // The break waits for a next line, so a list that ends with a full page
    // leaves no empty page behind.
    pending_ = y_ > l_.limit;
    return y_;
}

int ReportPage::advance(int dy)
{
    // No page check here; call breakIfPast when the added space may pass the limit.
    y_ += dy;
    return y_;
}

bool ReportPage::breakIfPast()
{
    // A y exactly on the limit stays on the page.
    if (y_ <= l_.limit)
        return false;
    newPage();
    return true;
}

void ReportPage::end() { w_.end(); }

void ReportPage::showEmpty() { msgbox(QStringLiteral("Edition vide")); }
