/*
 * Checks the database layer against fixture company files built by Company: opening errors,
 * parameter binding, case rules for text and field names, Recordset editing, null and error
 * reporting, and a transaction spanning an attached file. Each test builds its own Company, adds
 * rows through its helpers or execute, then reads them back with query or scalar. Failures arrive
 * as DbError carrying an engine error number, and the tests compare that number. Recordset acts as
 * a cursor: moveFirst, moveNext and eof walk the rows, edit or addNew comes before set, and update
 * writes the row.
 */
#include "common/db/Database.h"
#include "common/db/Recordset.h"
#include "tests/support/Company.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(Database, OpeningAMissingFileReportsItsNumberAndCreatesNothing)
{
    Company c;
    const QString missingFile = c.data() + QStringLiteral("absent.mdb");
    const QString missingFolder = c.data() + QStringLiteral("NOPE/compta.mdb");
    // A missing file gives 3024 and a missing folder 3044. Neither attempt may create the file or
    // the folder.
    for (const auto& [path, number] : {std::pair{missingFile, 3024}, std::pair{missingFolder, 3044}}) {
        try {
            Database::open(path);
            FAIL() << "opened " << path.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), number);
        }
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_FALSE(QDir(c.data() + QStringLiteral("NOPE")).exists());
}

TEST(Database, TypedTextWithQuotesAndSqlIsStoredAsData)
{
    Company c;
    const QString evil = QStringLiteral("O'Brien'); DROP TABLE strplan; --");
    c.account(QStringLiteral("401000001"), evil);
    const Database db = c.compta();
    EXPECT_TRUE(db.hasTable(QStringLiteral("strplan")));
    // The text is bound as a parameter, so the quote and the DROP stay inside the value and the
    // table survives.
    Recordset rs = db.query(QStringLiteral("select * from strplan where cpt_lib = ?"), {evil});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("CPT_LIB")), evil);
}

TEST(Database, TextComparesWithoutRegardToCase)
{
    Company c;
    c.account(QStringLiteral("607000000"), QStringLiteral("Achats de marchandises"));
    // Text equality ignores case, so the upper-case search finds the mixed-case label.
    EXPECT_EQ(c.compta().scalar(QStringLiteral("select count(*) from strplan where cpt_lib = ?"),
                                {QStringLiteral("ACHATS DE MARCHANDISES")}).toInt(),
              1);
}

TEST(Database, HasFieldComparesStoredNamesExactly)
{
    Company c;
    const Database t = c.talvero();
    // Field names are matched exactly as stored: spe_ana1 is stored in lower case and SPE_ANA6 in
    // upper case.
    EXPECT_TRUE(t.hasField(QStringLiteral("strspecif"), QStringLiteral("spe_ana1")));
    EXPECT_FALSE(t.hasField(QStringLiteral("strspecif"), QStringLiteral("SPE_ANA1")));
    EXPECT_TRUE(t.hasField(QStringLiteral("strspecif"), QStringLiteral("SPE_ANA6")));
    EXPECT_FALSE(t.hasField(QStringLiteral("strspecif"), QStringLiteral("spe_ana6")));
    t.addField(QStringLiteral("strspecif"), QStringLiteral("spe_extra"), Database::FieldKind::Text, 12);
    EXPECT_TRUE(t.hasField(QStringLiteral("strspecif"), QStringLiteral("spe_extra")));
}

TEST(Recordset, EditsAddsAndDeletesTheCurrentRow)
{
    Company c;
    c.account(QStringLiteral("401000001"), QStringLiteral("A"));
    c.account(QStringLiteral("401000002"), QStringLiteral("B"));
    c.account(QStringLiteral("401000003"), QStringLiteral("C"));
    const Database db = c.compta();
    Recordset rs = db.query(QStringLiteral("select * from strplan order by cpt_aff"));
    ASSERT_EQ(rs.recordCount(), 3);
    rs.moveNext();
    rs.edit();
    // Field names passed to set and text ignore case, unlike hasField.
    rs.set(QStringLiteral("Cpt_Lib"), QStringLiteral("B modifié"));
    rs.update();
    EXPECT_EQ(rs.text(QStringLiteral("cpt_lib")), QStringLiteral("B modifié"));

    // Delete then move next visits the row after the deleted one.
    rs.moveFirst();
    rs.remove();
    rs.moveNext();
    // After the first row is removed, moveNext lands on what was the second row, and the count
    // drops from 3 to 2.
    EXPECT_EQ(rs.text(QStringLiteral("cpt_aff")), QStringLiteral("401000002"));
    EXPECT_EQ(rs.recordCount(), 2);

    rs.addNew();
    rs.set(QStringLiteral("cpt_aff"), QStringLiteral("607000000"));
    rs.set(QStringLiteral("cpt_lib"), QStringLiteral("Achats"));
    rs.update();

    // A fresh query confirms that the edit, the deletion and the insertion all reached the file,
    // in cpt_aff order.
    Recordset back = db.query(QStringLiteral("select cpt_aff, cpt_lib from strplan order by cpt_aff"));
    QStringList rows;
    for (back.moveFirst(); !back.eof(); back.moveNext())
        rows << back.text(QStringLiteral("cpt_aff")) + QLatin1Char('=') + back.text(QStringLiteral("cpt_lib"));
    EXPECT_EQ(rows, (QStringList{"401000002=B modifié", "401000003=C", "607000000=Achats"}));
}

TEST(Recordset, NullReadsAsEmptyAndUnknownFieldsAndMissingRowsRaise)
{
    Company c;
    c.compta().execute(QStringLiteral("insert into strplan (cpt_aff) values ('512000000')"));
    Recordset rs = c.compta().query(QStringLiteral("select * from strplan"));
    EXPECT_TRUE(rs.isNull(QStringLiteral("cpt_lib")));
    EXPECT_EQ(rs.text(QStringLiteral("cpt_lib")), QString());
    EXPECT_FALSE(rs.opt(QStringLiteral("cpt_lib")).has_value());
    try {
        // An unknown field name raises 3265 rather than reading as empty.
        rs.value(QStringLiteral("nope"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), 3265);
    }
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    try {
        // Reading once moveNext has passed the last row raises 3021.
        rs.text(QStringLiteral("cpt_aff"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), 3021);
    }
}

TEST(Transaction, AFailureHalfWayLeavesBothFilesAsTheyWere)
{
    Company c;
    c.compta().execute(QStringLiteral("insert into strecrit (mvt_num, mvt_pie, tri_mvt) values ('01', 1, '20260105')"));
    const Database db = c.compta();
    db.attach(c.data() + QStringLiteral("histcompta.mdb"), QStringLiteral("hist"));
    try {
        // Leaving this scope without commit rolls back, so both the copy into hist and the delete
        // from main must be undone.
        Transaction t(db);
        db.execute(QStringLiteral("insert into hist.strecrit select * from main.strecrit"));
        db.execute(QStringLiteral("delete from main.strecrit"));
        db.execute(QStringLiteral("insert into no_such_table values (1)"));
        t.commit();
        FAIL();
    } catch (const DbError&) {
    }
    // After detaching, each file is counted on its own: main keeps its one row and histcompta gets
    // none.
    db.detach(QStringLiteral("hist"));
    EXPECT_EQ(c.compta().scalar(QStringLiteral("select count(*) from strecrit")).toInt(), 1);
    EXPECT_EQ(c.db(QStringLiteral("histcompta.mdb")).scalar(QStringLiteral("select count(*) from strecrit")).toInt(), 0);
}
