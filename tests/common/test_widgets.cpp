/*
 * Exercises the masked date and month boxes, the code combo box and the query grid through their
 * public calls and through simulated mouse and key events, checking the raw text, the normalized
 * values and the sort keys they read back. The grid tests share a fixture that seeds four accounts
 * into a company database, binds two columns and shows the grid, so each test only sets a query
 * and inspects rows. Widgets that take clicks or typing are shown first, so their geometry and
 * focus are real. The failing re-sort test relies on the scripted UI, reached through sui(),
 * recording the error box in its message list.
 */
#include "common/db/Recordset.h"
#include "common/widgets/CodeCombo.h"
#include "common/widgets/DateBox.h"
#include "common/widgets/MonthBox.h"
#include "common/widgets/QueryGrid.h"
#include "tests/support/Company.h"
#include "tests/support/ScriptedUi.h"
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Builds QStrings from UTF-8 literals so the accented expected texts, such as the Libellé header,
// compare as written.
QString u(const char* s) { return QString::fromUtf8(s); }
}

TEST(DateBox, EmptyBoxReadsTheMaskPlaceholders)
{
    // A fresh box holds only the mask placeholders: it reports empty, date() gives a null string,
    // and the key is eight zeros, which sorts before any real yyyymmdd key.
    DateBox box;
    EXPECT_EQ(box.text(), u("__/__/____"));
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.date(), QString());
    EXPECT_EQ(box.key(), u("00000000"));
    // The "text" property is the box's own text too, as tests reading widgets by name use it.
    EXPECT_EQ(box.property("text").toString(), u("__/__/____"));

    // The bare mask text must be accepted back as an empty value, and clear() must return the box
    // to that same empty state after a real date.
    box.setText(u("05/03/2026"));
    EXPECT_EQ(box.text(), u("05/03/2026"));
    box.setText(u("__/__/____"));
    EXPECT_EQ(box.text(), u("__/__/____"));
    box.setText(u("05/03/2026"));
    box.clear();
    EXPECT_TRUE(box.isEmpty());
}

TEST(DateBox, AClickAnywhereInAnEmptyBoxTypesFromTheFirstDigit)
{
    DateBox box;
    box.resize(300, 24);
    box.show();
    // The click lands near the right edge, past every placeholder; typing must still start at the
    // first digit slot, so the eight digits fill day, month and year in order.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(280, 12));
    QTest::keyClicks(&box, u("15032026"));
    EXPECT_EQ(box.date(), u("15/03/2026"));
}

TEST(DateBox, TypedDatesReadBackNormalized)
{
    // Each case gives the keys typed from position 0, the masked text expected, and the normalized
    // date, which is empty when the input is not a complete valid date.
    const struct {
        const char* keys;
        const char* text;
        const char* date;
    } cases[] = {
        {"05032026", "05/03/2026", "05/03/2026"},
        {"050326", "05/03/26__", "05/03/2026"},   // two-digit year is 20yy
        {"310226", "31/02/26__", ""},             // no such day
        {"0503", "05/03/____", ""},
        {"ab05c03x2026", "05/03/2026", "05/03/2026"},   // the mask takes digits only
    };
    for (const auto& c : cases) {
        // A new box per case, shown and focused with the cursor at 0, so mask and cursor state
        // never carry over between cases.
        DateBox box;
        box.show();
        box.setFocus();
        box.setCursorPosition(0);
        QTest::keyClicks(&box, u(c.keys));
        EXPECT_EQ(box.text(), u(c.text)) << c.keys;
        EXPECT_EQ(box.date(), u(c.date)) << c.keys;
        // normalize() returns true only when a valid date was read and then rewrites the text in
        // full form, e.g. "05/03/26__" becomes "05/03/2026"; otherwise the text stays exactly as
        // typed.
        EXPECT_EQ(box.normalize(), *c.date != 0) << c.keys;
        EXPECT_EQ(box.text(), *c.date ? u(c.date) : u(c.text)) << "after normalize " << c.keys;
    }
}

TEST(MonthBox, EmptyTextAndTypedMonths)
{
    MonthBox box;
    EXPECT_EQ(box.text(), u("__/____"));
    EXPECT_EQ(box.property("text").toString(), u("__/____"));
    // Texts are set directly: month 13, month 00 and the bare mask give an empty month and key,
    // while a valid month gives a yyyymm key, e.g. "03/26" reads as 2026 and 03, so "202603".
    const struct {
        const char* set;
        const char* month;
        const char* key;
    } cases[] = {
        {"03/2026", "03/2026", "202603"}, {"03/26", "03/2026", "202603"}, {"13/2026", "", ""},
        {"00/2026", "", ""},              {"__/____", "", ""},
    };
    for (const auto& c : cases) {
        box.setText(u(c.set));
        EXPECT_EQ(box.month(), u(c.month)) << c.set;
        EXPECT_EQ(box.monthKey(), u(c.key)) << c.set;
    }
    box.clear();
    EXPECT_TRUE(box.isEmpty());
}

TEST(CodeCombo, CodeIsReadFromTheLeftOfTheText)
{
    const struct {
        const char* text;
        const char* code;
    } cases[] = {
        {"401000001 # Fournisseur A", "401000001"},
        {"000123 # DUPONT # LYON", "000123"},
        {"01 # Ventes # bis", "01"},
        {"  42  ", "42"},          // a bare typed code
        {"", ""},
    };
    // The code is the text left of the first " # ", trimmed; later separators belong to the label,
    // and text with no separator is taken whole once trimmed.
    for (const auto& c : cases)
        EXPECT_EQ(CodeCombo::codeOf(u(c.text)), u(c.code)) << c.text;

    CodeCombo combo;
    EXPECT_TRUE(combo.isEditable());
    // addCode joins its parts with " # "; selectCode returns false for an unknown code and leaves
    // the current item where it was, index 1 here.
    combo.addCode(u("000123"), u("DUPONT"), u("LYON"));
    combo.addCode(u("000200"), u("MARTIN"), u("PAU"));
    EXPECT_EQ(combo.itemText(0), u("000123 # DUPONT # LYON"));
    EXPECT_TRUE(combo.selectCode(u("000200")));
    EXPECT_EQ(combo.code(), u("000200"));
    EXPECT_FALSE(combo.selectCode(u("000999")));
    EXPECT_EQ(combo.currentIndex(), 1);
    // code() reads the edit text, so a typed code that is in no item is still returned.
    combo.setEditText(u("000555 # typed"));
    EXPECT_EQ(combo.code(), u("000555"));
}

TEST(CodeCombo, FillsItemsFromARecordset)
{
    Company c;
    c.account(u("401000001"), u("Fournisseur A"));
    c.account(u("607000000"), u("Achats"));
    Recordset rs = c.compta().query(u("select * from strplan order by cpt_aff"));
    // The recordset is left on its last row and the combo already holds an item; fill must read
    // from the first record and replace the old items, giving exactly the two accounts in cpt_aff
    // order.
    rs.moveLast();
    CodeCombo combo;
    combo.addCode(u("old"), u("gone"));
    combo.fill(rs, {u("cpt_aff"), u("cpt_lib")});
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), u("401000001 # Fournisseur A"));
    EXPECT_EQ(combo.itemText(1), u("607000000 # Achats"));
}

namespace {
// Seeds four accounts, one label carrying an apostrophe and one an accent, then shows the grid at
// 600x400 so header sections and cells have screen positions for the mouse clicks.
struct GridFixture : ::testing::Test {
    Company c;
    Database db;
    QueryGrid grid;
    void SetUp() override
    {
        c.account(u("401000001"), u("Zinc"));
        c.account(u("411000002"), u("Alpha"));
        c.account(u("607000000"), u("Matières"));
        c.account(u("512000000"), u("Banque O'Neil"));
        db = c.compta();
        grid.setObjectName(u("DBGrid1"));
        grid.setColumns({{u("cpt_aff"), u("Compte")}, {u("cpt_lib"), u("Libellé")}});
        grid.resize(600, 400);
        grid.show();
    }
    // Reads one field down every row in the grid's current order, so a whole column can be
    // compared at once.
    QStringList column(const QString& field)
    {
        QStringList out;
        for (int r = 0; r < grid.rowCount(); ++r)
            out << grid.text(r, field);
        return out;
    }
};
}

TEST_F(GridFixture, RunsItsQueryWithBoundValuesAndReSortsOnHeaderClick)
{
    // The ? is bound to "411", so cpt_aff >= '411' keeps three of the four accounts, ordered by
    // the last argument, cpt_aff.
    grid.setQuery(db, u("select * from strplan where cpt_aff >= ?"), {u("411")}, u("cpt_aff"));
    EXPECT_EQ(column(u("cpt_aff")), QStringList({u("411000002"), u("512000000"), u("607000000")}));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), u("Libellé"));

    QSignalSpy headers(&grid, &QueryGrid::headerClicked);
    QHeaderView* h = grid.horizontalHeader();
    // A click 5 pixels into the second header section must emit headerClicked once and run the
    // query again ordered by cpt_lib.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, 5));
    ASSERT_EQ(headers.count(), 1);
    // Same condition and values, ordered by the clicked column.
    EXPECT_EQ(column(u("cpt_lib")), QStringList({u("Alpha"), u("Banque O'Neil"), u("Matières")}));
    // The order clause quotes the field name and sits at the very end of the SQL text.
    EXPECT_TRUE(grid.sql().endsWith(u(" ORDER BY \"cpt_lib\""))) << grid.sql().toStdString();
    // recordset() follows the re-sorted query: three records, positioned on the first one, Alpha.
    Recordset rs = grid.recordset();
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.text(u("cpt_lib")), u("Alpha"));

    // requery runs the query again under the last chosen order.
    grid.requery();
    EXPECT_EQ(column(u("cpt_lib")).first(), u("Alpha"));
}

TEST_F(GridFixture, TypedQuoteIsAValueNotSql)
{
    // The apostrophe travels as a bound value; field names are matched regardless of case, as
    // CPT_AFF and Cpt_Lib show.
    grid.setQuery(db, u("select * from strplan where cpt_lib = ?"), {u("Banque O'Neil")});
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.text(u("CPT_AFF")), u("512000000"));
}

TEST_F(GridFixture, RowClickMakesTheRowCurrentAndSignalsIt)
{
    grid.setQuery(db, u("select * from strplan"), {}, u("cpt_aff"));
    EXPECT_EQ(grid.currentRow(), 0);   // the first row is current after a query
    QSignalSpy rows(&grid, &QueryGrid::rowClicked);
    // Clicking the centre of row 2, column 1 emits rowClicked with 2 and makes that row current;
    // text(field) without a row reads the current row.
    const QRect cell = grid.visualRect(grid.model()->index(2, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toInt(), 2);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.text(u("cpt_aff")), u("512000000"));
    EXPECT_EQ(grid.text(u("Cpt_Lib")), u("Banque O'Neil"));
}

TEST_F(GridFixture, NoCurrentRowAndUnknownFieldRaiseTheEngineErrors)
{
    // With no rows the current row is -1 and reading a field throws DbError 3021; an unknown field
    // throws 3265 even while rows exist.
    grid.setQuery(db, u("select * from strplan where cpt_aff = ?"), {u("999")});
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.currentRow(), -1);
    try {
        grid.text(u("cpt_aff"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), 3021);
    }
    grid.setQuery(db, u("select * from strplan"));
    try {
        grid.text(u("nope"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), 3265);
    }
}

TEST_F(GridFixture, FailedReSortShowsTheErrorBoxAndKeepsTheRows)
{
    grid.setQuery(db, u("select * from strplan"), {}, u("cpt_aff"));
    // Dropping the table makes the re-sort query fail; emitting sectionClicked triggers the sort
    // without a mouse click, and the grid must not emit headerClicked, must record one error box
    // and must keep its four rows and its previous order.
    db.execute(u("DROP TABLE strplan"));
    QSignalSpy headers(&grid, &QueryGrid::headerClicked);
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(headers.count(), 0);
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().messages[0].text.startsWith(u("L'erreur suivante s'est produite:")));
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.orderBy(), u("cpt_aff"));
}
