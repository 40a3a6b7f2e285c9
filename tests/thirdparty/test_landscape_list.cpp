// The landscape list frame shared by the customer and supplier printed lists,
// in the layouts the customer lists use (rules, headings, another font).
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/Suppliers.h"
#include "thirdparty/DocumentList.h"
#include "thirdparty/LandscapeList.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Counts the plain strokes on the page that run as vertical rules at x, from y 500 to 10500.
int countLines(const RecordingPageWriter& job, int page, int x)
{
    int n = 0;
    for (const auto& s : job.strokes())
        n += !s.isBox && s.page == page && s.x1 == x && s.y1 == 500 && s.x2 == x && s.y2 == 10500;
    return n;
}
}

// Sixty rows of 200 twips with a custom font, two vertical rules and an extra heading; every page
// must carry the header, the rules and the heading.
TEST(LandscapeList, WideLayoutWithRulesHeadingsAndItsOwnFont)
{
    Company c("ST", "SARL LES PINS");
    for (int i = 1; i <= 60; ++i)
        suppliers::add(c, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("F%1").arg(i));
    LandscapeList::Layout layout;
    layout.fontName = QStringLiteral("Trebuchet MS");
    layout.right = 16800;
    layout.pageLabelX = 15000;
    layout.pageNumberX = 15800;
    layout.rules = {4900, 6900};
    layout.firstY = 700;
    // Drawn as part of every page's header, after the page's title area, using the layout's own
    // font.
    layout.headings = [](LandscapeList& l) {
        l.page().setFont(l.layout().fontName, 8);
        l.page().text(11800, 500, QStringLiteral("Consigne"));
    };
    std::vector<int> ys;
    // The body receives the list object; records() calls the lambda once per row, and l.y is the
    // top of the current row.
    const bool printed = LandscapeList::print(nullptr, QStringLiteral("ETAT"), layout, [&](LandscapeList& l) {
        Recordset rs = c.talvero().query(QStringLiteral("select * from strfournis order by fou_cod"));
        l.records(rs, 200, [&] {
            l.font(8);
            l.box(400);
            l.text(300, rs.text(QStringLiteral("fou_cod")));
            ys.push_back(l.y);
        });
    });
    ASSERT_TRUE(printed);
    const RecordingPageWriter& job = *sui().lastJob();
    EXPECT_EQ(job.orientation(), QPageLayout::Landscape);
    // 200 twips apart from 700: page 1 holds 48 (700 to 10100), later pages start at 900.
    ASSERT_EQ(ys.size(), 60u);
    EXPECT_EQ(ys[0], 700);
    EXPECT_EQ(ys[47], 10100);
    EXPECT_EQ(ys[48], 900);
    // The 48 rows of page 1 and the 12 left over give two pages.
    EXPECT_EQ(job.pageCount(), 2);
    for (int page = 1; page <= 2; ++page) {
        EXPECT_EQ(countLines(job, page, 4900), 1);
        EXPECT_EQ(countLines(job, page, 6900), 1);
        bool titleBox = false, pageLabel = false, pageNumber = false, heading = false;
        for (const auto& s : job.strokes())
            titleBox |= s.isBox && s.page == page && s.x1 == 100 && s.y1 == 100 && s.x2 == 16800 && s.y2 == 500;
        for (const auto& t : job.texts()) {
            if (t.page != page)
                continue;
            // Every text on the page, including the page label and number, must use the layout's
            // font.
            EXPECT_EQ(t.font, "Trebuchet MS") << t.text.toStdString();
            pageLabel |= t.x == 15000 && t.y == 200 && t.text == "Page : ";
            pageNumber |= t.x == 15800 && t.y == 200 && t.text == QString::number(page);
            heading |= t.x == 11800 && t.y == 500 && t.text == "Consigne" && t.points == 8;
        }
        EXPECT_TRUE(titleBox && pageLabel && pageNumber && heading) << page;
    }
    // The shared printer setting is left in portrait once the landscape job is done.
    EXPECT_EQ(systemPrinter.orientation, QPageLayout::Portrait);
}

// Cancelling the printer dialog returns false before the body runs and records neither a job nor a
// message.
TEST(LandscapeList, CancelledDialogOpensNoJob)
{
    sui().cancelPrinterDialog = true;
    bool ran = false;
    EXPECT_FALSE(LandscapeList::print(nullptr, QStringLiteral("X"), {}, [&](LandscapeList&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(sui().printJobs.empty());
    EXPECT_TRUE(sui().messages.empty());
}

// Two lists hold separate folders. A trailing slash gives the same paths, and listing a missing
// folder empties only the list that was asked.
TEST(DocumentList, EachListKeepsItsOwnFolder)
{
    QTemporaryDir a, b;
    QFile(a.path() + "/x.pdf").open(QIODevice::WriteOnly);
    QFile(b.path() + "/y.pdf").open(QIODevice::WriteOnly);
    DocumentList one, two;
    one.list(a.path());
    two.list(b.path() + "/");
    EXPECT_EQ(one.files(), QStringList{"x.pdf"});
    EXPECT_EQ(two.files(), QStringList{"y.pdf"});
    EXPECT_EQ(one.path(0), a.path() + "/x.pdf");
    EXPECT_EQ(two.path(0), b.path() + "/y.pdf");
    two.list(b.path() + "/missing");
    EXPECT_TRUE(two.files().isEmpty());
    EXPECT_EQ(two.rowCount(), 0);
    EXPECT_EQ(one.files(), QStringList{"x.pdf"});
}
