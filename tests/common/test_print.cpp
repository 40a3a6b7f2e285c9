/*
 * Checks where ReportPage puts the header, body lines and page breaks, and how the printer dialog
 * and print jobs use the shared printer settings. The tests use a RecordingPageWriter, which keeps
 * every text and stroke with its page and coordinates. The helpers look entries up by exact
 * position, so a header part that moves by one unit fails its test. ReportPage is always driven
 * the same way: begin, then nextLine for each row, then end. The printer tests set the global
 * systemPrinter and the scripted UI from sui(), then call choix_imprimante and openPrintJob.
 */
#include "common/core/RunContext.h"
#include "common/print/Modulimp.h"
#include "common/print/ReportPage.h"
#include "common/print/RecordingPageWriter.h"
#include "tests/support/ScriptedUi.h"
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Builds a QString from UTF-8, so accented literals such as "Libellé" compare equal to what the
// page recorded.
QString u(const char* s) { return QString::fromUtf8(s); }

// Returns the first recorded text at exactly this page, x and y, or nullptr when nothing was
// written there.
const RecordingPageWriter::Text* at(const RecordingPageWriter& w, int page, int x, int y)
{
    for (const auto& t : w.texts())
        if (t.page == page && t.x == x && t.y == y)
            return &t;
    return nullptr;
}

// isBox must match too, so a rectangle and a plain line with the same two corners are never
// confused.
bool hasStroke(const RecordingPageWriter& w, int page, int x1, int y1, int x2, int y2, bool isBox)
{
    for (const auto& s : w.strokes())
        if (s.page == page && s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2 && s.isBox == isBox)
            return true;
    return false;
}

// Prints `rows` numbered lines at x 300 in the default portrait layout.
void printRows(RecordingPageWriter& w, int rows, ReportLayout l = {})
{
    // The layout is taken by value and moved into the page, so the caller's copy is left alone.
    ReportPage p(w, std::move(l));
    p.begin();
    // Each row takes its Y from nextLine, so the page decides when to break. The x of 300 marks
    // row texts apart from header texts when they are counted.
    for (int i = 1; i <= rows; ++i)
        w.text(300, p.nextLine(), QStringLiteral("r%1").arg(i));
    p.end();
}
}

TEST(ReportPage, PortraitHeaderHasTheCommonPartsAtTheirPlaces)
{
    // The company name printed at the top left comes from this run-context field.
    ctx.nom_dossier = u("SARL TEST");
    RecordingPageWriter w;
    ReportLayout l;
    l.title = u("LE PLAN COMPTABLE");
    l.columnRules = {1500, 6000};
    l.headings = {{100, u("Compte")}, {1600, u("Libellé")}};
    ReportPage p(w, l);
    p.setDate(u("16/12/2026"));
    p.setTime(u("09:05"));
    p.begin();
    // After begin, Y stands on the heading rule at 1500. The first nextLine then returns 1700, as
    // the break test shows.
    EXPECT_EQ(p.y(), 1500);

    // The company name is written at 200,200 in 13-point bold.
    const auto* company = at(w, 1, 200, 200);
    ASSERT_TRUE(company);
    EXPECT_EQ(company->text, u("SARL TEST"));
    EXPECT_EQ(company->points, 13);
    EXPECT_TRUE(company->bold);
    const auto* edition = at(w, 1, 6000, 200);
    ASSERT_TRUE(edition);
    EXPECT_EQ(edition->text, u("Edition du : 16/12/2026 à 09:05"));
    EXPECT_EQ(edition->points, 10);
    EXPECT_FALSE(edition->bold);
    ASSERT_TRUE(at(w, 1, 9500, 200));
    EXPECT_EQ(at(w, 1, 9500, 200)->text, u("Page : "));
    EXPECT_EQ(at(w, 1, 10500, 200)->text, u("1"));
    const auto* title = at(w, 1, 100, 600);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, u("LE PLAN COMPTABLE"));
    EXPECT_EQ(title->points, 12);
    EXPECT_EQ(at(w, 1, 1600, 1200)->text, u("Libellé"));
    EXPECT_EQ(at(w, 1, 1600, 1200)->points, 8);
    EXPECT_EQ(at(w, 1, 1600, 1200)->font, u("Times New Roman"));

    // A box stroke is given by its two opposite corners.
    EXPECT_TRUE(hasStroke(w, 1, 10, 100, 11500, 500, true));     // title box
    EXPECT_TRUE(hasStroke(w, 1, 10, 1000, 11500, 15000, true));   // body frame
    EXPECT_TRUE(hasStroke(w, 1, 10, 1500, 11500, 1500, false));   // heading rule
    EXPECT_TRUE(hasStroke(w, 1, 6000, 1000, 6000, 15000, false)); // column rule

    // Lines print in the body font.
    w.text(300, p.nextLine(), u("x"));
    // find returns the first text with this content, here the body line just written.
    EXPECT_EQ(w.find(u("x"))->points, 9);
    EXPECT_FALSE(w.find(u("x"))->bold);
}

// A break happens only when a line is asked for after Y has passed the limit, so a page that is
// exactly full adds no empty page.
TEST(ReportPage, PageBreaksOnlyWhenAnotherLineFollows)
{
    // Lines at 1700 ... 14700 with the limit 14500: 66 a page.
    const struct {
        int rows;
        int pages;
        int lastPageRows;
    } cases[] = {{1, 1, 1}, {66, 1, 66}, {67, 2, 1}, {132, 2, 66}, {133, 3, 1}};
    for (const auto& c : cases) {
        RecordingPageWriter w;
        printRows(w, c.rows);
        EXPECT_EQ(w.pageCount(), c.pages) << c.rows;
        // ended() must hold in every case, including a last page that is exactly full.
        EXPECT_TRUE(w.ended());
        int onLast = 0;
        for (const auto& t : w.texts())
            if (t.page == c.pages && t.x == 300)
                ++onLast;
        EXPECT_EQ(onLast, c.lastPageRows) << c.rows;
    }
    RecordingPageWriter w;
    printRows(w, 67);
    // Row 66 at 14700 is above the limit but still printed, because the check is made before the
    // next line.
    EXPECT_EQ(w.find(u("r1"))->y, 1700);
    EXPECT_EQ(w.find(u("r66"))->y, 14700);
    EXPECT_EQ(w.find(u("r67"))->page, 2);
    EXPECT_EQ(w.find(u("r67"))->y, 1700);
    // Every page has the whole header with its own number.
    for (int page : {1, 2}) {
        ASSERT_TRUE(at(w, page, 10500, 200));
        EXPECT_EQ(at(w, page, 10500, 200)->text, QString::number(page));
        // The edition date and time are written again on every page, not just on the first.
        EXPECT_TRUE(at(w, page, 6000, 200)->text.startsWith(u("Edition du : ")));
        EXPECT_TRUE(hasStroke(w, page, 10, 1000, 11500, 15000, true));
    }
}

TEST(ReportPage, LandscapeListWithTitleInTheBox)
{
    ctx.nom_dossier = u("SARL TEST");
    RecordingPageWriter w;
    ReportLayout l;
    l.title = u("LISTE DES CLIENTS");
    l.orientation = QPageLayout::Landscape;
    l.boxLeft = 100;
    l.boxRight = 16000;
    l.titleInBox = true;
    l.titleX = 6000;
    l.titleY = 200;
    l.editionX = 11000;
    l.editionBold = true;
    l.pageLabelX = 14000;
    l.pageNumberX = 15000;
    // These settings leave out the body frame and the column rules, which the single-stroke check
    // below relies on.
    l.bodyTop = 0;
    l.firstLine = 500;
    l.linePoints = 10;
    l.limit = 10000;
    ReportPage p(w, l);
    p.begin();
    EXPECT_EQ(w.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(p.y(), 500);
    EXPECT_EQ(at(w, 1, 6000, 200)->text, u("LISTE DES CLIENTS"));
    EXPECT_EQ(at(w, 1, 6000, 200)->points, 13);
    EXPECT_TRUE(at(w, 1, 6000, 200)->bold);
    EXPECT_TRUE(at(w, 1, 11000, 200)->bold);
    // No date or time was set, so the header uses the current ones and only their form, dd/mm/yyyy
    // and hh:mm, is checked.
    EXPECT_TRUE(QRegularExpression(u("^Edition du : \\d\\d/\\d\\d/\\d{4} à \\d\\d:\\d\\d$"))
                    .match(at(w, 1, 11000, 200)->text).hasMatch());
    EXPECT_EQ(w.strokes().size(), 1u);   // the title box alone

    // A report with its own rhythm: break after the line when Y passed the limit.
    p.setY(10200);
    EXPECT_TRUE(p.breakIfPast());
    EXPECT_EQ(p.page(), 2);
    EXPECT_EQ(p.y(), 500);
    // At 500, below the limit, a second call does nothing and returns false.
    EXPECT_FALSE(p.breakIfPast());
}

TEST(ReportPage, ExtraHeaderRunsOnEveryPageAndEmptyMessage)
{
    RecordingPageWriter w;
    ReportLayout l;
    l.limit = 1900;
    ReportPage p(w, l);
    int calls = 0;
    // The callback runs after the standard header on each new page and may move Y. Setting 1600
    // here makes the next line land at 1800.
    p.extraHeader = [&](ReportPage& page) {
        ++calls;
        page.writer().text(100, 900, u("extra"));
        page.setY(1600);
    };
    p.begin();
    // Trace with limit 1900: 1800 and 2000, then 2000 is past 1900, so a new page runs the
    // callback again and the lines fall at 1800 and 2000.
    for (int i = 0; i < 4; ++i)
        p.nextLine();   // 1800, 2000, then a new page: 1800, 2000
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(p.page(), 2);
    EXPECT_EQ(p.y(), 2000);

    // showEmpty is static and reports through the scripted UI rather than printing a page.
    ReportPage::showEmpty();
    EXPECT_EQ(sui().texts(), QStringList{u("Edition vide")});
}

// The printer dialog and the report's print job.

TEST(PrinterDialog, CancelReturns32755AndChangesNothing)
{
    systemPrinter.printerName = u("Bureau");
    systemPrinter.copies = 2;
    systemPrinter.orientation = QPageLayout::Portrait;
    // A choice is ready to be applied but the dialog is cancelled, so this proves that cancelling
    // applies nothing.
    sui().cancelPrinterDialog = true;
    sui().applyPrinterChoice = true;
    sui().printerChoice.printerName = u("Autre");
    sui().printerChoice.copies = 5;
    QWidget owner;
    EXPECT_EQ(choix_imprimante(&owner, 0), kPrinterCancelled);
    // The cancel return value is pinned to this exact number.
    EXPECT_EQ(kPrinterCancelled, 32755);
    EXPECT_EQ(sui().printerDialogs, 1);
    EXPECT_EQ(systemPrinter.printerName, u("Bureau"));
    EXPECT_EQ(systemPrinter.copies, 2);
    EXPECT_EQ(systemPrinter.orientation, QPageLayout::Portrait);
    // Cancelling shows no message and opens no print job.
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_TRUE(sui().printJobs.empty());
}

TEST(PrinterDialog, ChoiceIsKeptAndTheReportOrientationWins)
{
    sui().applyPrinterChoice = true;
    sui().printerChoice.printerName = u("Compta-Laser");
    sui().printerChoice.copies = 3;
    sui().printerChoice.duplex = true;
    sui().printerChoice.orientation = QPageLayout::Landscape;
    // OK returns 0 and copies the dialog's printer, copies, duplex and orientation into
    // systemPrinter.
    EXPECT_EQ(choix_imprimante(nullptr), 0);
    EXPECT_EQ(systemPrinter.printerName, u("Compta-Laser"));
    EXPECT_EQ(systemPrinter.copies, 3);
    EXPECT_TRUE(systemPrinter.duplex);
    EXPECT_EQ(systemPrinter.orientation, QPageLayout::Landscape);

    // A portrait report prints 3 copies in portrait on the chosen printer.
    auto job = openPrintJob(u("LE PLAN COMPTABLE"), QPageLayout::Portrait);
    ASSERT_EQ(sui().printJobs.size(), 1u);
    const RecordingPageWriter* rec = sui().lastJob();
    EXPECT_EQ(rec->title(), u("LE PLAN COMPTABLE"));
    EXPECT_EQ(rec->orientation(), QPageLayout::Portrait);
    EXPECT_EQ(rec->settings().printerName, u("Compta-Laser"));
    EXPECT_EQ(rec->settings().copies, 3);
    EXPECT_TRUE(rec->settings().duplex);
    endPrintJob(*job);
    EXPECT_TRUE(rec->ended());
    // After the job, systemPrinter holds the report's portrait orientation while keeping its copy
    // count.
    EXPECT_EQ(systemPrinter.orientation, QPageLayout::Portrait);
    EXPECT_EQ(systemPrinter.copies, 3);

    // A report without its own orientation takes the dialog's.
    systemPrinter.orientation = QPageLayout::Landscape;
    // With no orientation argument, the job uses whatever systemPrinter holds.
    openPrintJob(u("x"));
    EXPECT_EQ(sui().lastJob()->orientation(), QPageLayout::Landscape);
}

TEST(PrinterDialog, OkWithoutChangesKeepsThePreset)
{
    systemPrinter.printerName = u("Bureau");
    systemPrinter.copies = 2;
    // applyPrinterChoice is not set here, so OK returns 0 and the preset stays as it was.
    EXPECT_EQ(choix_imprimante(nullptr), 0);
    EXPECT_EQ(systemPrinter.printerName, u("Bureau"));
    EXPECT_EQ(systemPrinter.copies, 2);
}
