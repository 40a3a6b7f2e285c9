// What the customer window sends out: printed lists, the CSV list, the documents
// of a customer and its sales history.
#include "common/core/Install.h"
#include "common/core/RunContext.h"
#include "common/print/PageWriter.h"
#include "common/widgets/QueryGrid.h"
#include "tests/support/Customers.h"
#include "tests/support/ScriptedUi.h"
#include "thirdparty/DocumentList.h"
#include "thirdparty/QD_cltges.h"
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using gui::click;
// Typed finders: a missing control adds a test failure and returns null.
QLineEdit* edit(QWidget* w, const char* name) { return gui::ctl<QLineEdit>(w, name); }
QRadioButton* option(QWidget* w, const char* name) { return gui::ctl<QRadioButton>(w, name); }

// A window that closed itself with deleteLater is only destroyed when deferred deletions are
// flushed; the QPointer then turns null.
bool closed(QPointer<QD_cltges>& w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull();
}

// The boxes drawn below the title box, as (page, top).
std::vector<std::pair<int, int>> rowBoxes(const RecordingPageWriter& job, int fromY = 500)
{
    // Keeps only boxes starting at fromY or lower and exactly 400 high, which are the customer
    // rows; the title box above 500 is left out.
    std::vector<std::pair<int, int>> out;
    for (const auto& s : job.strokes())
        if (s.isBox && s.y1 >= fromY && s.y2 - s.y1 == 400)
            out.push_back({s.page, s.y1});
    return out;
}

const RecordingPageWriter::Text* textAt(const RecordingPageWriter& job, int page, int x, int y)
{
    // Returns the first text at exactly that page and position, or null.
    for (const auto& t : job.texts())
        if (t.page == page && t.x == x && t.y == y)
            return &t;
    return nullptr;
}

// Pads to six digits: code(7) gives "000007".
QString code(int i) { return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')); }

// Documents folders are named relative to the working folder, as the 15-character box allows.
class WorkingFolder {
public:
    // dir_ is built before old_ is read; the process's current folder moves into dir_ for the
    // object's lifetime.
    WorkingFolder() : old_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    // The destructor body runs before dir_ is removed, so the current folder is restored first.
    ~WorkingFolder() { QDir::setCurrent(old_); }
    QString path() const { return dir_.path(); }
    void file(const QString& rel) const
    {
        // Creates the parent folders of rel, then writes a one-byte file.
        QDir(dir_.path()).mkpath(QFileInfo(rel).path());
        QFile f(dir_.path() + QLatin1Char('/') + rel);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }

private:
    QTemporaryDir dir_;
    QString old_;
};
}

TEST(CustomerPrint, ListHoldsTwentyFiveCustomersThenTwentyFourAndClosesTheWindow)
{
    Company c("ST", "SARL LES PINS");
    // Fifty customers with phone and mail, enough to fill more than two pages.
    for (int i = 1; i <= 50; ++i)
        customers::add(c, {{"clt_cod", code(i)}, {"clt_nom", QStringLiteral("CLIENT %1").arg(i, 2, 10, QLatin1Char('0'))},
                           {"clt_tel", "0467"}, {"clt_mail", "a@b.fr"}});
    QPointer<QD_cltges> w = customers::open();
    click(w, "cmdimp");
    ASSERT_EQ(sui().printJobs.size(), 1u);
    const RecordingPageWriter& job = *sui().lastJob();
    EXPECT_TRUE(job.ended());
    EXPECT_EQ(job.orientation(), QPageLayout::Landscape);
    // The job is landscape while the shared systemPrinter setting stays portrait.
    EXPECT_EQ(systemPrinter.orientation, QPageLayout::Portrait);
    EXPECT_EQ(job.pageCount(), 3);

    // Page 1 holds 25 rows, from 500 to 500 + 24 × 400 = 10100. Page 2 starts at 700, and its 24th
    // row, index 48, is at 700 + 23 × 400 = 9900. The 50th row goes to page 3.
    const auto boxes = rowBoxes(job);
    ASSERT_EQ(boxes.size(), 50u);
    EXPECT_EQ(boxes[0], (std::pair{1, 500}));
    EXPECT_EQ(boxes[24], (std::pair{1, 10100}));
    EXPECT_EQ(boxes[25], (std::pair{2, 700}));
    EXPECT_EQ(boxes[48], (std::pair{2, 9900}));
    EXPECT_EQ(boxes[49], (std::pair{3, 700}));

    // Asserted first so the dereferences below cannot follow a null pointer.
    ASSERT_NE(textAt(job, 1, 6000, 200), nullptr);
    EXPECT_EQ(textAt(job, 1, 6000, 200)->text, "LISTE DES CLIENTS");
    EXPECT_EQ(textAt(job, 1, 200, 200)->text, "SARL LES PINS");
    EXPECT_EQ(textAt(job, 2, 15000, 200)->text, "2");
    EXPECT_EQ(textAt(job, 1, 300, 500)->text, "000001  CLIENT 01");
    EXPECT_EQ(textAt(job, 1, 10000, 500)->text, "Tel  0467");
    EXPECT_EQ(textAt(job, 1, 11500, 500), nullptr);   // Null second phone: nothing, not even "Tel  "
    EXPECT_EQ(textAt(job, 1, 10000, 700)->text, "Courriel a@b.fr");
    // Printing closes the window and shows no message.
    EXPECT_TRUE(closed(w));
    EXPECT_TRUE(sui().messages.empty());
}

TEST(CustomerPrint, CancelOrEmptySelectionPrintNothingAndCloseTheWindow)
{
    {
        // Each scope builds its own Company, which points the run context at its own folder.
        Company c;
        customers::add(c, "000001", "ALPHA");
        QPointer<QD_cltges> w = customers::open();
        // The ScriptedUi lives for the whole test, so this flag carries into the second scope
        // until it is reset below.
        sui().cancelPrinterDialog = true;
        click(w, "cmdimp");
        EXPECT_TRUE(sui().printJobs.empty());
        EXPECT_TRUE(sui().messages.empty());
        EXPECT_TRUE(closed(w));
    }
    {
        sui().cancelPrinterDialog = false;
        Company c;
        customers::add(c, "000001", "ALPHA");
        QPointer<QD_cltges> w = customers::open();
        // This name filter matches no customer; printing then reports error 3021, and either no
        // job or an empty one is accepted.
        edit(w, "selnomd")->setText("ZZZ");
        click(w, "cmdimp");
        ASSERT_EQ(sui().messages.size(), 1u);
        EXPECT_TRUE(sui().lastText().contains("Numéro d'erreur: 3021"));
        EXPECT_TRUE(sui().printJobs.empty() || sui().lastJob()->texts().empty());
        EXPECT_TRUE(closed(w));
    }
}

TEST(CustomerPrint, KxDirectoryTakesFlaggedCustomersAndRulesThePageDown)
{
    Company c("KX");
    // The KX profile is given the second ledger folder and its path file, as kxLedger builds them.
    customers::kxLedger(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_edt", "O"}, {"clt_tel", "0467"},
                       {"clt_tour1", "Lundi"}, {"clt_resp", "M. A"}});
    // Lower-case o: only an exact "O" in clt_edt puts a customer in the directory, as the check on
    // CHARLIE's row below shows.
    customers::add(c, {{"clt_cod", "000002"}, {"clt_nom", "BRAVO"}, {"clt_edt", "o"}});
    customers::add(c, {{"clt_cod", "000003"}, {"clt_nom", "CHARLIE"}, {"clt_edt", "O"}});
    QPointer<QD_cltges> w = customers::open();
    option(w, "Option11(1)")->setChecked(true);
    click(w, "cmdimp");
    ASSERT_EQ(sui().printJobs.size(), 1u);
    const RecordingPageWriter& job = *sui().lastJob();
    EXPECT_EQ(job.pageCount(), 1);
    EXPECT_EQ(textAt(job, 1, 6000, 200)->text, "REPERTOIRE TELEPHONIQUE");
    EXPECT_EQ(textAt(job, 1, 15800, 200)->text, "1");
    EXPECT_EQ(textAt(job, 1, 150, 500)->text, "000001  ALPHA");
    EXPECT_EQ(textAt(job, 1, 13000, 500)->text, "Lundi");
    EXPECT_EQ(textAt(job, 1, 150, 900)->text, "000003  CHARLIE");   // lower-case o left out
    // Two used rows plus 23 blank ones fill the page down to 10100; each of the six vertical rules
    // runs from 500 to 10500, the bottom of the last box.
    EXPECT_EQ(rowBoxes(job).size(), 25u);                            // two customers, 23 empty rows
    EXPECT_EQ(rowBoxes(job).back(), (std::pair{1, 10100}));
    int rules = 0;
    for (const auto& s : job.strokes())
        rules += !s.isBox && s.y1 == 500 && s.y2 == 10500;
    EXPECT_EQ(rules, 6);
    EXPECT_TRUE(closed(w));
}

TEST(CustomerPrint, KxDepositsStatement)
{
    Company c("KX");
    customers::kxLedger(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_consig", 12.5}, {"clt_deconsig", 3.25}});
    customers::add(c, {{"clt_cod", "000002"}, {"clt_nom", "BRAVO"}, {"clt_consig", 4.0}, {"clt_deconsig", 4.0}});
    customers::add(c, {{"clt_cod", "000003"}, {"clt_nom", "CHARLIE"}, {"clt_consig", 7.0}});
    customers::add(c, {{"clt_cod", "000004"}, {"clt_nom", "DELTA"}, {"clt_consig", 0.0}, {"clt_deconsig", 0.0}});
    QPointer<QD_cltges> w = customers::open();
    option(w, "Option11(3)")->setChecked(true);
    click(w, "cmdimp");
    ASSERT_EQ(sui().printJobs.size(), 1u);
    const RecordingPageWriter& job = *sui().lastJob();
    EXPECT_EQ(textAt(job, 1, 6000, 200)->text, "ETAT DES CONSIGNES");
    // Column headings sit on the 500 line; customers start at 700 and follow every 200.
    EXPECT_EQ(textAt(job, 1, 11800, 500)->text, "Consigne");
    EXPECT_EQ(textAt(job, 1, 300, 700)->text, "000001  ALPHA");
    // Finds a right-aligned text on line y whose right edge, x plus its measured width, is exactly
    // edge; gives "-" when there is none.
    auto right = [&](int edge, int y) -> QString {
        for (const auto& t : job.texts())
            if (t.align == RecordingPageWriter::Text::Right && t.y == y && t.x + job.textWidth(t.text) == edge)
                return t.text;
        return "-";
    };
    // Columns end at 12500 (deposits), 14000 (returned) and 15500 (difference); ALPHA's 12.50 −
    // 3.25 = 9.25 is printed with a decimal comma.
    EXPECT_EQ(right(12500, 700), "12,50");
    EXPECT_EQ(right(14000, 700), "3,25");
    EXPECT_EQ(right(15500, 700), "9,25");
    EXPECT_EQ(right(15500, 900), "-");   // equal values: no difference
    EXPECT_EQ(right(12500, 1100), "7,00");
    EXPECT_EQ(right(14000, 1100), "-");   // Null returned deposits
    // DELTA, with both amounts zero, would be the fourth line at 1300 and is not printed.
    EXPECT_EQ(textAt(job, 1, 300, 1300), nullptr);   // no deposit at all: not listed
    EXPECT_TRUE(closed(w));
}

TEST(CustomerCsv, WritesTheCurrentListThenOpensTheSpreadsheet)
{
    Company c;
    customers::add(c, {{"clt_cod", "000002"}, {"clt_nom", "BOIS, FERS ET METAUX"}, {"clt_resp", "Hélène \"Léna\""},
                       {"clt_ad1", "=SOMME(A1)"}, {"clt_cp", "34200"}, {"clt_vil", "SÈTE"}, {"clt_tel", "+33 4"},
                       {"clt_cdf", "010"}, {"clt_rep", "08"}, {"clt_enc", 5.5}});
    // Null fields come out as empty cells between commas.
    customers::add(c, {{"clt_cod", "000001"}});   // every field Null but the code
    customers::add(c, {{"clt_cod", "000003"}, {"clt_nom", "ZULU"}});
    QD_cltges* w = customers::open();
    // With "2" in selcodf, the file holds 000001 and 000002 in code order, but not 000003.
    edit(w, "selcodf")->setText("2");
    click(w, "cmdexcel");
    // The file goes in the data folder, named Client_ plus today's date as yyyyMMdd.
    const QString path = c.data() + "Client_" + QDate::currentDate().toString("yyyyMMdd") + ".csv";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Fields with a comma or quote are quoted, with inner quotes doubled. Values starting with =
    // or + are quoted and prefixed with an apostrophe. Accented letters are written as single
    // bytes, not UTF-8, and each line ends with CRLF.
    EXPECT_EQ(f.readAll(), QByteArray("Code,Int,Nom,Responsable,Adresse1,Adresse2,Adresse3,Cpostal,Ville,Tel,Tel,Fax,Fax,"
                                      "Famille,sousfam,rep\r\n"
                                      "000001,,,,,,,,,,,,,,,\r\n"
                                      "000002,,\"BOIS, FERS ET METAUX\",\"H\xE9l\xE8ne \"\"L\xE9na\"\"\",\"'=SOMME(A1)\",,,"
                                      "34200,S\xC8TE,\"'+33 4\",,,,010,,08\r\n"));
    // One message, with the path directly followed by TERMINE, then the spreadsheet is started on
    // the same path.
    EXPECT_EQ(sui().texts(), QStringList{"FICHIER " + path + "TERMINE"});
    EXPECT_EQ(sui().spreadsheets, QStringList{path});
}

TEST(CustomerCsv, VqAddsRepresentativeCommissionAndFolder)
{
    Company c("VQ");
    customers::parameters(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "NEGOCE"}, {"clt_rep", "08"}, {"clt_enc", 5.5},
                       {"clt_chemin", "CLT1"}});
    customers::add(c, {{"clt_cod", "000002"}});
    QD_cltges* w = customers::open();
    // click() emits clicked as a user click does; setChecked alone would not.
    w->findChild<QRadioButton*>("Option3(0)")->click();
    click(w, "cmdexcel");
    QFile f(c.data() + "Client_" + QDate::currentDate().toString("yyyyMMdd") + ".csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting on \n after the final CRLF leaves an empty fourth piece, and each line keeps its
    // \r.
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(",rep,nom representant,commissions,lien\r"));
    // The VQ columns follow: representative code 08, its name from the strparrep rows set by
    // parameters, the commission quoted because of its decimal comma, and clt_chemin.
    EXPECT_EQ(lines[1], "000001,,NEGOCE,,,,,,,,,,,,,08,DUPONT,\"5,5\",CLT1\r");
    EXPECT_EQ(lines[2], "000002,,,,,,,,,,,,,,,,,,\r");
}

TEST(CustomerCsv, EmptyListOrNoSpreadsheet)
{
    Company c;
    customers::add(c, "000001", "ALPHA");
    QD_cltges* w = customers::open();
    // A filter matching nothing gives error 3021 and no spreadsheet.
    edit(w, "selnomd")->setText("ZZZ");
    click(w, "cmdexcel");
    EXPECT_TRUE(sui().lastText().contains("Numéro d'erreur: 3021"));
    EXPECT_TRUE(sui().spreadsheets.isEmpty());

    edit(w, "selnomd")->clear();
    sui().messages.clear();
    // With the list back and the spreadsheet failing, two messages appear, and the last is the
    // access failure.
    sui().spreadsheetStarts = false;
    click(w, "cmdexcel");
    ASSERT_EQ(sui().messages.size(), 2u);
    EXPECT_TRUE(sui().lastText().startsWith("Acces Excel impossible "));
}

TEST(CustomerDocuments, ListedPerYearAndOpenedAfterConfirmation)
{
    // Relative document folders such as CLT1 resolve against this temporary working folder.
    WorkingFolder wf;
    wf.file("CLT1/b.pdf");
    wf.file("CLT1/a.doc");
    wf.file("CLT1/2016/setup.exe");
    wf.file("CLT1/2016/x.txt");
    // Two folders are made with no file in them: CLT1/X beside the year folder, and liens for the
    // link file.
    QDir(wf.path()).mkpath("CLT1/X");
    QDir(wf.path()).mkpath("liens");
    Company c("VQ");
    customers::parameters(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_chemin", "CLT1"}, {"clt_enc", 0.0}});
    customers::add(c, "000002", "BRAVO");
    // dossiers/liens names where the opened document is logged, which the atraiter.txt check below
    // reads.
    install::setValue("dossiers/liens", wf.path() + "/liens");
    QD_cltges* w = customers::open();
    EXPECT_EQ(w->documentsYear(), "");   // the current year has no button
    auto* docs = w->findChild<DocumentList*>("DBGrid2");
    w->findChild<QueryGrid*>("DBGrid1")->setCurrentRow(0);
    click(w, "cmdmodifier");
    // Lists the files of CLT1 itself, sorted by name; the 2016 subfolder holds the rest.
    EXPECT_EQ(docs->files(), (QStringList{"a.doc", "b.pdf"}));

    // The 2016 folder has a year option, Option14(5), while the current year has none.
    option(w, "Option14(5)")->click();
    EXPECT_EQ(w->documentsYear(), "2016");
    EXPECT_EQ(docs->files(), (QStringList{"setup.exe", "x.txt"}));

    // An executable is confirmed before it starts; No opens nothing.
    sui().answers = {Answer::Yes, Answer::No};
    // For setup.exe, the script answers Yes to viewing it, then No to the executable warning, so
    // nothing opens.
    emit docs->cellClicked(0, 0);
    EXPECT_EQ(sui().texts(), (QStringList{"Voulez-vous visualiser setup.exe ? ",
                                          "ATTENTION, êtes-vous sûr de vouloir lancer ce programme exécutable ?"}));
    EXPECT_TRUE(sui().documentsOpened.isEmpty());
    // With the queue empty, any question takes the scripted default; the relative path plus CRLF
    // ends up in atraiter.txt and the document is opened.
    emit docs->cellClicked(1, 0);
    QFile f(wf.path() + "/liens/atraiter.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "CLT1/2016/x.txt\r\n");
    EXPECT_EQ(sui().documentsOpened, QStringList{"CLT1/2016/x.txt"});

    // Another customer, then a new one: their lists are empty, without message.
    sui().messages.clear();
    // BRAVO has no clt_chemin, so its box and list stay empty without a message.
    click(w, "cmdsuivant");
    EXPECT_EQ(edit(w, "txtchemin")->text(), "");
    EXPECT_TRUE(docs->files().isEmpty());
    EXPECT_TRUE(sui().messages.empty());
    edit(w, "txtchemin")->clear();
    // Only leaving the emptied box brings the warning.
    customers::leave(edit(w, "txtchemin"));
    EXPECT_EQ(sui().texts(), QStringList{"Aucun dossier prévu pour les documents de ce client !!!"});
}

TEST(CustomerHistory, ShowsTheCustomersLinesNewestFirstAndToggles)
{
    Company c;
    customers::parameters(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_enc", 0.0}});
    const Database vente = c.db("vente.mdb");
    // Four invoice lines of 000001 and one of 000009 are put into vente.mdb out of order.
    for (const auto& [cde, no, lg] : {std::tuple{"000001", "000100", "000"}, {"000001", "000100", "002"},
                                      {"000001", "000100", "001"}, {"000001", "000200", "001"},
                                      {"000009", "000300", "001"}})
        customers::insert(vente, "strfaclig", {{"fac_cde", cde}, {"fac_no", no}, {"fac_lg", lg}, {"fac_imm", "AB-123-CD"}});
    QD_cltges* w = customers::open();
    click(w, "cmdmodifier");
    auto* grid = w->findChild<QueryGrid*>("DBGrid5");
    // The grid is hidden until cmdhisto is clicked; each click toggles it.
    EXPECT_TRUE(grid->isHidden());
    click(w, "cmdhisto");
    ASSERT_FALSE(grid->isHidden());
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows << grid->text(r, "fac_no") + "/" + grid->text(r, "fac_lg");
    EXPECT_EQ(rows, (QStringList{"000200/001", "000100/001", "000100/002"}));
    click(w, "cmdhisto");
    EXPECT_TRUE(grid->isHidden());
    customers::insert(vente, "strfaclig", {{"fac_cde", "000001"}, {"fac_no", "000400"}, {"fac_lg", "001"}});
    click(w, "cmdhisto");
    // Showing the grid again re-reads the table, so the new invoice makes four rows.
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_TRUE(sui().messages.empty());
}
