// What the supplier window sends out: the printed list, the copy into the
// culture database and the documents list.
#include "common/core/Install.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/print/PageWriter.h"
#include "common/ui/WindowRegistry.h"
#include "common/widgets/QueryGrid.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/Suppliers.h"
#include "thirdparty/DocumentList.h"
#include "thirdparty/QD_fouges.h"
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using gui::click;
QLineEdit* edit(QWidget* w, const char* name) { return gui::ctl<QLineEdit>(w, name); }

// Delivers pending deferred deletes first, so a window that scheduled its own deletion is reported
// as gone.
bool closed(QPointer<QD_fouges>& w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
}

// The boxes drawn at x 100 below the title box, as (page, top).
std::vector<std::pair<int, int>> supplierBoxes(const RecordingPageWriter& job)
{
    // Only boxes whose top is at or below 500 are kept, which leaves out the title box drawn from
    // y 100.
    std::vector<std::pair<int, int>> out;
    for (const auto& s : job.strokes())
        if (s.isBox && s.y1 >= 500)
            out.push_back({s.page, s.y1});
    return out;
}

// Returns the first text drawn at exactly that page and position, or null when there is none.
const RecordingPageWriter::Text* textAt(const RecordingPageWriter& job, int page, int x, int y)
{
    for (const auto& t : job.texts())
        if (t.page == page && t.x == x && t.y == y)
            return &t;
    return nullptr;
}
}

// Supplier boxes are 400 twips apart. Page 1 runs from 500 to 10100, which is 25 boxes; later
// pages start at 700, so page 2 ends at 9900 with 24 boxes, 26 to 49, and the 50th opens page 3.
TEST(SupplierPrint, TwentyFiveSuppliersFillPageOneAndTheNextPageStartsAt700)
{
    Company c("ST", "SARL LES PINS");
    for (int i = 1; i <= 50; ++i)
        suppliers::add(c, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("FOURNISSEUR %1").arg(i));
    QPointer<QD_fouges> w = suppliers::open();
    // Set to portrait beforehand, so the check at the end shows that the landscape job puts it
    // back.
    systemPrinter.orientation = QPageLayout::Portrait;
    click(w, "cmdimp");

    ASSERT_EQ(sui().printJobs.size(), 1u);
    const RecordingPageWriter& job = *sui().lastJob();
    EXPECT_TRUE(job.ended());
    EXPECT_EQ(job.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(job.pageCount(), 3);
    const auto boxes = supplierBoxes(job);
    ASSERT_EQ(boxes.size(), 50u);
    EXPECT_EQ(boxes[0], std::make_pair(1, 500));
    EXPECT_EQ(boxes[24], std::make_pair(1, 10100));   // the 25th, last of page 1
    EXPECT_EQ(boxes[25], std::make_pair(2, 700));     // the 26th starts page 2
    EXPECT_EQ(boxes[48], std::make_pair(2, 9900));    // page 2 holds 26 to 49
    EXPECT_EQ(boxes[49], std::make_pair(3, 700));
    // The first supplier on page 2 prints as code, a blank and name, in 8 pt.
    const auto* first = textAt(job, 2, 300, 700);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "000026 FOURNISSEUR 26");
    EXPECT_EQ(first->points, 8);

    // Page header: title box, company and title in 13 pt bold, page number.
    for (int page = 1; page <= 3; ++page) {
        const auto* company = textAt(job, page, 200, 200);
        ASSERT_NE(company, nullptr);
        EXPECT_EQ(company->text, "SARL LES PINS");
        EXPECT_TRUE(company->bold);
        EXPECT_EQ(company->points, 13);
        EXPECT_EQ(textAt(job, page, 6000, 200)->text, "LISTE DES FOURNISSEURS");
        EXPECT_TRUE(textAt(job, page, 11000, 200)->text.startsWith("Edition du : "));
        EXPECT_EQ(textAt(job, page, 14000, 200)->text, "Page : ");
        EXPECT_EQ(textAt(job, page, 15000, 200)->text, QString::number(page));
    }
    EXPECT_EQ(systemPrinter.orientation, QPageLayout::Portrait);
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_TRUE(closed(w));   // printing ends the window's life
}

// Each field of a row carries its own label, and a Null field prints neither its label nor its
// value, while an empty string still prints its label.
TEST(SupplierPrint, NullFieldsPrintNothingNotEvenTheirLabel)
{
    Company c;
    suppliers::add(c, {{"fou_cod", "000001"}, {"fou_tel", "0102030405"}, {"fou_tel2", ""}, {"fou_mail", "a@b.fr"},
                       {"fou_vil", "SETE"}});
    QPointer<QD_fouges> w = suppliers::open();
    click(w, "cmdimp");
    const RecordingPageWriter& job = *sui().lastJob();
    EXPECT_EQ(textAt(job, 1, 300, 500)->text, "000001 ");          // no name: code and a blank
    EXPECT_EQ(textAt(job, 1, 10000, 500)->text, "Tel  0102030405");
    EXPECT_EQ(textAt(job, 1, 11500, 500)->text, "Tel  ");          // empty, not Null
    EXPECT_EQ(textAt(job, 1, 13000, 500), nullptr);                // Null fax
    EXPECT_EQ(textAt(job, 1, 10000, 700)->text, "SETE");
    EXPECT_EQ(textAt(job, 1, 13000, 700)->text, "Courriel a@b.fr");
    EXPECT_EQ(textAt(job, 1, 300, 700), nullptr);                  // Null contact
}

// Three separate companies: a cancelled dialog, a selection with no rows, and a header re-sort.
TEST(SupplierPrint, CancelEmptySelectionAndHeaderOrder)
{
    {   // Cancel in the printer dialog: nothing printed, no message, the window closes.
        Company c;
        suppliers::add(c, "000001", "DUNE SA");
        QPointer<QD_fouges> w = suppliers::open();
        sui().cancelPrinterDialog = true;
        click(w, "cmdimp");
        EXPECT_TRUE(sui().printJobs.empty());
        EXPECT_TRUE(sui().messages.empty());
        EXPECT_TRUE(closed(w));
        sui().cancelPrinterDialog = false;
    }
    {   // An empty selection: the engine's no-current-row error, no page.
        Company c;
        suppliers::add(c, "000001", "DUNE SA");
        QPointer<QD_fouges> w = suppliers::open();
        // A lower code of 500000 selects none of the suppliers, so printing hits the
        // empty-recordset error 3021.
        edit(w, "selcodd")->setText("500000");
        click(w, "cmdimp");
        EXPECT_TRUE(sui().printJobs.empty());
        ASSERT_EQ(sui().messages.size(), 1u);
        EXPECT_TRUE(sui().lastText().contains("Numéro d'erreur: 3021"));
        EXPECT_EQ(systemPrinter.orientation, QPageLayout::Portrait);
        EXPECT_TRUE(closed(w));
        sui().messages.clear();
    }
    {   // After a header click the list follows the database's order, not the grid's.
        Company c;
        suppliers::add(c, "000002", "ZEPHYR");
        suppliers::add(c, "000003", "ALPHA");
        suppliers::add(c, "000001", "MISTRAL");
        QPointer<QD_fouges> w = suppliers::open();
        emit w->findChild<QueryGrid*>("DBGrid1")->horizontalHeader()->sectionClicked(1);
        ASSERT_EQ(suppliers::gridCodes(w), (QStringList{"000003", "000001", "000002"}));
        click(w, "cmdimp");
        const RecordingPageWriter& job = *sui().lastJob();
        // The same range query with no ORDER BY, so the rows come back in the database's own
        // order.
        Recordset rs = c.talvero().query("Select * from strfournis where fou_cod >= ? and fou_cod <= ?",
                                         {"000000", "999999"});
        QStringList unordered, printed;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            unordered << rs.text("fou_cod");
        // Suppliers print every 400 twips from 500, so the first three rows sit at 500, 900 and
        // 1300.
        for (int y : {500, 900, 1300})
            printed << textAt(job, 1, 300, y)->text.left(6);
        EXPECT_EQ(printed, unordered);
        // Guards the case itself: if the database order happened to match the grid's, the
        // comparison above would prove nothing.
        EXPECT_NE(printed, (QStringList{"000003", "000001", "000002"}));
    }
}

namespace {
// A profile XZ company whose culture application sits in `culture` (a folder of the test).
struct CultureCase {
    // Members are built in declaration order, so the profile, the program folder and the culture
    // folder all exist before the constructor body runs.
    Company c{"XZ"};
    suppliers::ProgramFolder prog{c.prog()};
    QString folder = c.root() + QStringLiteral("/culture/");
    QString path;

    explicit CultureCase(const QString& createTable = {})
    {
        path = suppliers::makeCulture(folder, createTable);
        // Written with blanks around the folder, so the copy only succeeds if CHEMIN.CU's line is
        // trimmed when read.
        writeChemin(QStringLiteral("  ") + folder + QStringLiteral("  "));
        // Two old rows let a replacement be told apart from an append.
        Database::open(path).execute("INSERT INTO strfournis (fou_cod, fou_nom) VALUES ('OLD001', 'ANCIEN'), "
                                     "('OLD002', 'ANCIEN 2')");
    }
    // Overwrites CHEMIN.CU in the program folder with one line ended by CR LF.
    void writeChemin(const QString& line) const
    {
        QFile f(c.prog() + QStringLiteral("/CHEMIN.CU"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write((line + QStringLiteral("\r\n")).toUtf8());
    }
};
}

// The culture copy button is shown for XZ and hidden for ST.
TEST(SupplierCulture, ButtonOnlyForProfileXZ)
{
    for (const QString& profile : {QStringLiteral("XZ"), QStringLiteral("ST")}) {
        Company c(profile);
        QD_fouges* w = suppliers::open();
        EXPECT_EQ(w->findChild<QPushButton*>("cmdfou")->isHidden(), profile != "XZ") << profile.toStdString();
        w->close();
    }
}

TEST(SupplierCulture, ReplacesTheCultureSuppliersWithTheListInItsOrder)
{
    CultureCase k;
    suppliers::add(k.c, {{"fou_cod", "000001"}, {"fou_nom", "ZEPHYR"}, {"fou_clt", "000011"}, {"fou_memo", "memo"},
                         {"fou_tel", "0102"}});
    suppliers::add(k.c, "000002", "ALPHA");
    suppliers::add(k.c, "000003", "MISTRAL");
    QD_fouges* w = suppliers::open();
    // Sorting by name gives ALPHA, MISTRAL, ZEPHYR, which is the order expected in the culture
    // table.
    w->findChild<QRadioButton*>("Option3(1)")->click();
    // Modifying one supplier: the copy still takes the whole list.
    click(w, "cmdmodifier");
    // The unvalidated name must not reach the copy: 000001 still arrives as ZEPHYR.
    edit(w, "Txtnom")->setText("NOT VALIDATED");
    click(w, "cmdfou");

    EXPECT_EQ(sui().texts(), QStringList{"Nous allons recopier ce fichier dans l'application culture"});
    // The old rows are gone, and the three suppliers appear in the list's display order.
    EXPECT_EQ(suppliers::cultureCodes(k.path), (QStringList{"000002", "000003", "000001"}));
    const Database cul = Database::open(k.path);
    Recordset rs = cul.query("select * from strfournis where fou_cod = '000001'");
    EXPECT_EQ(rs.text("fou_nom"), "ZEPHYR");
    EXPECT_EQ(rs.text("fou_clt"), "000011");
    EXPECT_EQ(rs.text("fou_tel"), "0102");
    EXPECT_TRUE(rs.isNull("fou_resp"));            // Null stays Null
    EXPECT_EQ(rs.text("cul_note"), "x");          // the culture database's own default
    EXPECT_FALSE(w->findChild<QWidget*>("Frame100")->isHidden());   // the record stays open
    // After the copy the shared program path again points to the company's program folder.
    EXPECT_EQ(ctx.chemin_prog, k.c.prog());
}

// Each way of failing must leave exactly the two old rows in the culture table. The cases are a
// NOT NULL name refusing 000002 after 000001 went in, a table lacking columns, a folder line
// without its trailing separator (error 3024), and no path file (error 53).
TEST(SupplierCulture, AFailureLeavesTheCultureDatabaseAsItWas)
{
    const struct {
        const char* name;
        QString createTable;   // empty: the usual table
        const char* chemin;    // null: the usual path file; "-": none
        int number;
    } cases[] = {
        {"refused row half-way",
         "CREATE TABLE strfournis (fou_cod TEXT, fou_nom TEXT NOT NULL, fou_resp TEXT, fou_ad1 TEXT, fou_ad2 TEXT, "
         "fou_ad3 TEXT, fou_cp TEXT, fou_vil TEXT, fou_fax TEXT, fou_tel TEXT, fou_fax2 TEXT, fou_tel2 TEXT, "
         "fou_mail TEXT, fou_clt TEXT)",
         nullptr, 0},
        {"field missing", "CREATE TABLE strfournis (fou_cod TEXT, fou_nom TEXT)", nullptr, 0},
        {"folder without its separator", {}, "NOSEP", 3024},
        {"no path file", {}, "-", 53},
    };
    for (const auto& k : cases) {
        CultureCase cc(k.createTable);
        if (k.chemin && QString::fromLatin1(k.chemin) == "-")
            QFile::remove(cc.c.prog() + "/CHEMIN.CU");
        else if (k.chemin)
            cc.writeChemin(cc.folder.chopped(1));
        suppliers::add(cc.c, "000001", "ALPHA");
        // A supplier without a name, which the NOT NULL table refuses in the middle of the copy.
        suppliers::add(cc.c, {{"fou_cod", "000002"}});   // no name
        suppliers::add(cc.c, "000003", "GAMMA");
        QD_fouges* w = suppliers::open();
        // The copy is started while a new record is being added.
        click(w, "cmdajout");
        click(w, "cmdfou");
        // The announcement comes first, then the error box.
        ASSERT_EQ(sui().messages.size(), 2u) << k.name;
        EXPECT_TRUE(sui().lastText().startsWith("L'erreur suivante s'est produite:")) << k.name;
        if (k.number) {
            EXPECT_TRUE(sui().lastText().contains(QStringLiteral("Numéro d'erreur: %1").arg(k.number))) << k.name;
        }
        EXPECT_EQ(suppliers::cultureCodes(cc.path), (QStringList{"OLD001", "OLD002"})) << k.name;
        w->close();
        sui().messages.clear();
    }
}

namespace {
// Documents folders are named relative to the working folder, as the 15-character box allows.
class WorkingFolder {
public:
    // Moves the process into a temporary folder. The destructor body restores the old folder
    // before the temporary one is removed, since members are destroyed after the body runs.
    WorkingFolder() : old_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~WorkingFolder() { QDir::setCurrent(old_); }
    QString path() const { return dir_.path(); }
    void file(const QString& rel) const
    {
        QFile f(dir_.path() + QLatin1Char('/') + rel);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }

private:
    QTemporaryDir dir_;
    QString old_;
};
}

// Only ordinary files directly in the supplier's folder are listed, sorted by name without regard
// to case. The hidden .cache, the SOUS subfolder and its file, and files of the working folder
// itself are left out.
TEST(SupplierDocuments, ListsTheOrdinaryFilesOfTheFolderInNameOrder)
{
    WorkingFolder wf;
    QDir(wf.path()).mkpath("FOUR1/SOUS");
    wf.file("FOUR1/B.PDF");
    wf.file("FOUR1/a.doc");
    wf.file("FOUR1/.cache");
    wf.file("FOUR1/SOUS/c.txt");
    wf.file("root.txt");

    Company c("VQ");
    suppliers::add(c, {{"fou_cod", "000001"}, {"fou_nom", "DUNE SA"}, {"fou_chemin", "FOUR1"}});
    suppliers::add(c, "000002", "DALLE PLUS");   // no folder
    QD_fouges* w = suppliers::open();
    auto* docs = w->findChild<DocumentList*>("DBGrid2");
    click(w, "cmdmodifier");
    EXPECT_EQ(docs->files(), (QStringList{"a.doc", "B.PDF"}));
    EXPECT_EQ(docs->rowCount(), 2);
    EXPECT_EQ(docs->horizontalHeaderItem(0)->text(), "Nom du document");

    // Leaving the box lists the folder again, with the files added since.
    wf.file("FOUR1/c.xls");
    // Leaving the folder box reads the folder again, so c.xls, written after opening, now appears.
    suppliers::leave(edit(w, "txtchemin"));
    EXPECT_EQ(docs->files(), (QStringList{"a.doc", "B.PDF", "c.xls"}));
    EXPECT_TRUE(sui().messages.empty());

    // An empty folder box: the message, and an empty list rather than some root folder.
    edit(w, "txtchemin")->clear();
    suppliers::leave(edit(w, "txtchemin"));
    // An empty box gives one message and clears the list instead of listing the working folder.
    EXPECT_EQ(sui().texts(), QStringList{"Aucun dossier prévu pour les documents de ce client !!!"});
    EXPECT_TRUE(docs->files().isEmpty());

    // A supplier without folder: empty box, empty list, no message; a new one likewise.
    click(w, "Cmdannule");
    // Row 1 is the second supplier, the one without a folder.
    w->findChild<QueryGrid*>("DBGrid1")->setCurrentRow(1);
    click(w, "cmdmodifier");
    EXPECT_EQ(edit(w, "txtchemin")->text(), "");
    EXPECT_TRUE(docs->files().isEmpty());
    click(w, "Cmdannule");
    click(w, "cmdajout");
    EXPECT_TRUE(docs->files().isEmpty());
    // Through all these steps only the empty-box message was raised.
    EXPECT_EQ(sui().messages.size(), 1u);
}

// Twelve columns with CR LF endings. Null fields are empty. Fields holding a comma or a quote are
// quoted, with inner quotes doubled. Values starting with = or + get a leading apostrophe inside
// quotes, while -1 is written as is. Accented letters are written as single bytes, é as 0xE9. The
// postal code falls under Adresse4, and the memo is not exported.
TEST(SupplierCsv, WritesTheListInItsOrderThenOpensTheSpreadsheet)
{
    Company c;
    suppliers::add(c, {{"fou_cod", "000002"}, {"fou_nom", "BOIS, FERS ET METAUX"}, {"fou_resp", "Hélène \"Léna\" Noël"},
                       {"fou_ad1", "=HYPERLINK(\"x\")"}, {"fou_cp", "34200"}, {"fou_vil", "SÈTE"},
                       {"fou_tel", "0467000000"}, {"fou_tel2", "-1"}, {"fou_fax", "+33 4 67"}, {"fou_fax2", ""},
                       {"fou_memo", "not exported"}});
    suppliers::add(c, {{"fou_cod", "000001"}});   // every field Null but the code
    suppliers::add(c, "000003", "ALPHA");
    QD_fouges* w = suppliers::open();
    w->findChild<QRadioButton*>("Option3(1)")->click();   // by name: 000001 (Null name) first
    click(w, "cmdexcel");

    // The file goes to the company's data folder and is named after today's date.
    const QString path = c.data() + "Fournis_" + QDate::currentDate().toString("yyyyMMdd") + ".csv";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray expected =
        "Code,Nom,Responsable,Adresse1,Adresse2,Adresse3,Adresse4,Ville,Tel,Tel,Fax,Fax\r\n"
        "000001,,,,,,,,,,,\r\n"
        "000003,ALPHA,,,,,,,,,,\r\n"
        "000002,\"BOIS, FERS ET METAUX\",\"H\xE9l\xE8ne \"\"L\xE9na\"\" No\xEBl\",\"'=HYPERLINK(\"\"x\"\")\",,,34200,"
        "S\xC8TE,0467000000,-1,\"'+33 4 67\",\r\n";
    EXPECT_EQ(f.readAll(), expected);
    // The path runs straight into "TERMINE", with no blank between them.
    EXPECT_EQ(sui().texts(), QStringList{"FICHIER " + path + "TERMINE"});
    EXPECT_EQ(sui().spreadsheets, QStringList{path});
}

// An empty selection still writes the header line, then stops on error 3021 before any spreadsheet
// is started.
TEST(SupplierCsv, EmptyListGivesAHeaderOnlyFileAndTheErrorBox)
{
    Company c;
    suppliers::add(c, "000001", "DUNE SA");
    QD_fouges* w = suppliers::open();
    w->findChild<QLineEdit*>("selnomd")->setText("ZZZ");
    click(w, "cmdexcel");
    QFile f(c.data() + "Fournis_" + QDate::currentDate().toString("yyyyMMdd") + ".csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "Code,Nom,Responsable,Adresse1,Adresse2,Adresse3,Adresse4,Ville,Tel,Tel,Fax,Fax\r\n");
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().lastText().contains("Numéro d'erreur: 3021"));
    EXPECT_TRUE(sui().spreadsheets.isEmpty());
}

TEST(SupplierCsv, SpreadsheetThatCannotStartLeavesTheFile)
{
    Company c;
    suppliers::add(c, "000001", "DUNE SA");
    QD_fouges* w = suppliers::open();
    // The spreadsheet launch fails: the file is already complete, so it stays, and a second
    // message follows the completion one.
    sui().spreadsheetStarts = false;
    click(w, "cmdexcel");
    ASSERT_EQ(sui().messages.size(), 2u);
    EXPECT_TRUE(sui().lastText().startsWith("Acces Excel impossible "));
    EXPECT_TRUE(QFile::exists(c.data() + "Fournis_" + QDate::currentDate().toString("yyyyMMdd") + ".csv"));
}

// Clicking a document asks first. Answering No does nothing, and with no answer queued the next
// click goes ahead.
TEST(SupplierDocuments, ChoosingADocumentAsksThenWritesTheLinkFileAndOpensIt)
{
    WorkingFolder wf;
    QDir(wf.path()).mkpath("FOUR1");
    wf.file("FOUR1/facture 12.pdf");
    QDir(wf.path()).mkpath("liens");
    Company c("VQ");
    // Blanks around the stored folder are dropped, both in the listing and in the written path.
    suppliers::add(c, {{"fou_cod", "000001"}, {"fou_nom", "DUNE SA"}, {"fou_chemin", " FOUR1 "}});
    // The link file's folder comes from the install settings, under the key "dossiers/liens".
    install::setValue("dossiers/liens", wf.path() + "/liens");
    const QString link = wf.path() + "/liens/atraiter.txt";
    QD_fouges* w = suppliers::open();
    click(w, "cmdmodifier");
    auto* docs = w->findChild<DocumentList*>("DBGrid2");
    ASSERT_EQ(docs->files(), QStringList{"facture 12.pdf"});

    sui().answers.push_back(Answer::No);
    emit docs->cellClicked(0, 0);
    EXPECT_EQ(sui().texts(), QStringList{"Voulez-vous visualiser facture 12.pdf ? "});
    EXPECT_FALSE(QFile::exists(link));
    EXPECT_TRUE(sui().documentsOpened.isEmpty());

    emit docs->cellClicked(0, 0);
    QFile f(link);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The link file holds the document's path relative to the working folder, followed by CR LF.
    EXPECT_EQ(f.readAll(), "FOUR1/facture 12.pdf\r\n");
    EXPECT_EQ(sui().documentsOpened, QStringList{"FOUR1/facture 12.pdf"});
    // One question per click, and no other message.
    EXPECT_EQ(sui().messages.size(), 2u);
}
