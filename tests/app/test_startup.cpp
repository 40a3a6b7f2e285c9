// Start-up of the main window: the company from the path file or from the
// company list with its password, the folder picker, and the company load.
#include "common/core/Passwords.h"
#include "tests/app/AppTest.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>

using namespace apptest;

namespace {
// Expected window title prefix; a loaded company's title is appended to it, and a window with no
// company keeps the single-space title checked below.
const QString kCaption = QStringLiteral("TALVERO COMPTABILITE - ");
// Text of the only message shown when a typed password does not match the chosen row; the leading
// space is part of what is compared.
const QString kWrong = QStringLiteral(" Mot de Passe Incorrect");
// Yes/No question shown when the data folder is invalid; Yes leads to the folder picker (Frame2),
// No counts one quit.
const QString kPathQuestion =
    QStringLiteral("Ce chemin d'acces au fichier est invalide - voulez-vous en sélectionner un autre ? ");
}

// Startup cases for a single company named by the path file CHEMIN.QF in the program folder.
class Startup : public MainWindowTest {};

TEST_F(Startup, OneCompanyIsLoadedFromThePathFile)
{
    QD_compta* w = startOnPathFile();
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("SARL TEST"));
    // Streaming the joined message texts makes a failure show which messages appeared instead of
    // only a count.
    EXPECT_TRUE(sui().messages.empty()) << sui().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(ctx.chemin_prog, co.prog());
    EXPECT_EQ(ctx.chemin_donnees, co.data());
    EXPECT_EQ(ctx.code_dossier, QStringLiteral("ST"));
    EXPECT_EQ(ctx.nom_dossier, QStringLiteral("SARL TEST"));
    EXPECT_EQ(ctx.soc_choisie, QStringLiteral("SARL TEST"));
    EXPECT_EQ(ctx.exo_deb_tri, QStringLiteral("20260101"));
    EXPECT_EQ(ctx.exo_fin_tri, QStringLiteral("20261231"));
    EXPECT_TRUE(ctx.mot_dossier.isEmpty());
    EXPECT_TRUE(ctx.rep_dossier.isEmpty());
    // With one company from the path file, the company grid stays hidden and the company menu is
    // disabled while the file menu opens.
    EXPECT_FALSE(shown(w, QStringLiteral("DBGrid1")));
    EXPECT_FALSE(w->menuAction(QStringLiteral("mnu1_soc"))->isEnabled());
    EXPECT_TRUE(w->menuAction(QStringLiteral("mnu1_fic"))->isEnabled());
    EXPECT_EQ(sui().quits, 0);
}

TEST_F(Startup, ThePathFileLineIsTrimmedAndTheDataFolderEndsWithASeparator)
{
    QFile f(co.prog() + QStringLiteral("/CHEMIN.QF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The path is written without its trailing separator, padded with spaces, ended by CRLF and
    // followed by a second line, so the expected chemin_donnees proves the first line is trimmed,
    // the separator is put back and later lines are ignored.
    f.write(("  " + co.data().chopped(1) + "  \r\nsecond line\r\n").toUtf8());
    f.close();
    QD_compta* w = start();
    EXPECT_EQ(ctx.chemin_donnees, co.data());
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("SARL TEST"));
}

TEST_F(Startup, ProfileKxAddsTheDataFolderToTheCaption)
{
    // Setting the profile code to KX in strspecif makes the caption read title, "--", then the
    // data folder with its separator.
    co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_cod = 'KX'"));
    QD_compta* w = startOnPathFile();
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("SARL TEST--") + co.data());
}

TEST_F(Startup, AMissingOrEmptyPathFileIsNamedAndEndsTheProgram)
{
    // The first round starts with no path file written and the second writes an empty one; a new
    // ScriptedUi each round restarts the message and quit counts, and each window is deleted
    // before the next start.
    for (bool empty : {false, true}) {
        setUi(std::make_unique<ScriptedUi>());
        if (empty)
            co.writePathFile(QString());
        QD_compta* w = start();
        ASSERT_EQ(sui().messages.size(), 1u);
        // The message must name the full path of CHEMIN.QF so the user knows which file is
        // missing.
        EXPECT_TRUE(sui().lastText().contains(co.prog() + QStringLiteral("/CHEMIN.QF")));
        EXPECT_EQ(sui().quits, 1);
        // A single space is the title left when no company was loaded.
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" "));
        delete w;
    }
}

TEST_F(Startup, AMissingDataFolderAsksForAnotherOneAndNoEndsTheProgram)
{
    // The path file names a folder that does not exist, and the queued No answer is consumed by
    // the path question.
    co.writePathFile(co.prog() + QStringLiteral("/donnees/ABSENT/"));
    sui().answers.push_back(Answer::No);
    QD_compta* w = start();
    ASSERT_EQ(sui().texts(), QStringList{kPathQuestion});
    EXPECT_EQ(sui().messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(sui().messages[0].icon, Icon::Question);
    EXPECT_EQ(sui().quits, 1);
    EXPECT_FALSE(shown(w, QStringLiteral("Frame2")));
    // The program must not create the missing folder on its own.
    EXPECT_FALSE(QDir(co.prog() + QStringLiteral("/donnees/ABSENT")).exists());
}

TEST_F(Startup, AFolderWithoutTalveroMdbAnsweredYesShowsThePickerThatAcceptsAnyFolder)
{
    // Removing talvero.mdb makes an existing folder count as invalid, so the same path question
    // appears as for a missing folder.
    QFile::remove(co.data() + QStringLiteral("talvero.mdb"));
    const QString other = co.makeFolder(QStringLiteral("AUTRE"), QStringLiteral("QD"), QStringLiteral("AUTRE SA"));
    co.writePathFile(co.data());
    QD_compta* w = start();
    ASSERT_EQ(sui().texts(), QStringList{kPathQuestion});
    // No answer is queued here and no quit is counted, so the picker opens as it does after a Yes.
    EXPECT_EQ(sui().quits, 0);
    EXPECT_FALSE(QFile::exists(co.data() + QStringLiteral("talvero.mdb")));
    ASSERT_TRUE(shown(w, QStringLiteral("Frame2")));
    // The title ends right after the colon because no company row gave a folder name, and with an
    // empty name any folder is accepted.
    EXPECT_EQ(child<QGroupBox>(w, QStringLiteral("Frame2"))->title(), QStringLiteral("le dossier doit se nommer : "));

    // Dir1_Change is called directly to stand for choosing a folder; chopped(1) drops the
    // separator that makeFolder returns, and the confirmation message and chemin_donnees show it
    // added back.
    w->Dir1_Change(other.chopped(1));
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Cmdvalide")), Qt::LeftButton);
    EXPECT_EQ(sui().lastText(), QStringLiteral("Chemin d'acces utilisé : ") + other);
    EXPECT_EQ(ctx.chemin_donnees, other);
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("AUTRE SA"));
    EXPECT_FALSE(shown(w, QStringLiteral("Frame2")));
}

TEST_F(Startup, CancelInThePickerOnlyHidesIt)
{
    co.writePathFile(co.prog() + QStringLiteral("/donnees/ABSENT/"));
    QD_compta* w = start();
    ASSERT_TRUE(shown(w, QStringLiteral("Frame2")));
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Cmdannule")), Qt::LeftButton);
    EXPECT_FALSE(shown(w, QStringLiteral("Frame2")));
    // Cancel leaves no company loaded and, unlike a No answer, does not end the program.
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" "));
    EXPECT_EQ(sui().quits, 0);
}

// The company list of a multi-company installation.
class CompanyList : public MainWindowTest {
protected:
    // Data folder of the second company, with its trailing separator as makeFolder returns it.
    QString other;
    // Handle on the company list database, kept so tests can change rows and read columns back.
    Database list;
    void SetUp() override
    {
        MainWindowTest::SetUp();
        other = co.makeFolder(QStringLiteral("NORD"), QStringLiteral("QD"), QStringLiteral("NORD SA"));
        // Each row gives title, data path, stored password, folder name and optionally soc_uti, in
        // the order of the INSERT further down; SARL TEST keeps a plain password while NORD SA
        // stores a hash and starts marked 'O'.
        list = co.companyList({{QStringLiteral("SARL TEST"), co.data(), QStringLiteral("secret"), QStringLiteral("TEST")},
                               {QStringLiteral("NORD SA"), other, passwords::hash(QStringLiteral("Nord7")),
                                QStringLiteral("NORD"), QStringLiteral("O")}});
    }
};

TEST_F(CompanyList, IsShownByTitleWithTheMainMenusDisabled)
{
    QD_compta* w = start();
    auto* grid = child<QTableWidget>(w, QStringLiteral("DBGrid1"));
    ASSERT_TRUE(grid->isVisible());
    QStringList titles;
    for (int r = 0; r < grid->rowCount(); ++r)
        titles << grid->item(r, 0)->text();
    // Two fixed entries are listed ahead of the company titles, which appear sorted.
    EXPECT_EQ(titles, (QStringList{"Autre Dossier", "Création Nouveau Dossier", "NORD SA", "SARL TEST"}));
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Intitulé de la société"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("chemin access aux données"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("repertoire"));
    // Until a company is picked, the data path is the program folder with a separator and the
    // window is in mode CS.
    EXPECT_EQ(ctx.chemin_donnees, co.prog() + QLatin1Char('/'));
    EXPECT_EQ(w->mode(), QStringLiteral("CS"));
    // Every main menu except mnu_autres stays disabled while the list waits for a choice; the menu
    // name is streamed so a failure says which one.
    for (const char* m : {"mnu1_fic", "mnu_banc", "mnu_sai", "mnu_edt", "mnu_div", "mnu_out", "mnu_his", "mnu_tlv",
                          "mnu_local", "mnu_util_ind", "mnu_cle"})
        EXPECT_FALSE(w->menuAction(QLatin1String(m))->isEnabled()) << m;
    EXPECT_TRUE(w->menuAction(QStringLiteral("mnu_autres"))->isEnabled());
    EXPECT_FALSE(shown(w, QStringLiteral("Frame6")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" "));
    EXPECT_TRUE(sui().messages.empty());
}

TEST_F(CompanyList, TheTypedPasswordIsComparedTrimmedAndWithItsCase)
{
    // Each case names the row clicked, the text typed and whether the company must open; "  secret
    // " shows trimming, "SECRET" and "nord7" show case is kept, and the cross passwords show each
    // row checks only its own.
    const struct {
        const char* row;
        const char* typed;
        bool opens;
    } cases[] = {
        {"SARL TEST", "secret", true},     {"SARL TEST", "  secret ", true}, {"SARL TEST", "SECRET", false},
        {"SARL TEST", "", false},          {"SARL TEST", "secre", false},    {"NORD SA", "Nord7", true},
        {"NORD SA", " Nord7  ", true},     {"NORD SA", "nord7", false},      {"NORD SA", "secret", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " / '" + c.typed + "'");
        // A fresh ScriptedUi, a context reset and a new window per case keep messages and state
        // from leaking between cases.
        setUi(std::make_unique<ScriptedUi>());
        ctx.reset();
        QD_compta* w = start();
        clickRow(w, QLatin1String(c.row));
        ASSERT_TRUE(shown(w, QStringLiteral("Frame6")));
        auto* txtmot = child<QLineEdit>(w, QStringLiteral("txtmot"));
        EXPECT_EQ(txtmot->echoMode(), QLineEdit::Password);
        // The password field masks input and starts empty each time it is shown.
        EXPECT_TRUE(txtmot->text().isEmpty());
        typeEnter(txtmot, QLatin1String(c.typed));
        if (c.opens) {
            EXPECT_TRUE(sui().messages.empty()) << sui().texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(w->windowTitle(), kCaption + QLatin1String(c.row));
            EXPECT_FALSE(shown(w, QStringLiteral("DBGrid1")));
            EXPECT_FALSE(shown(w, QStringLiteral("Frame6")));
            // The context keeps the trimmed typed text, for example "  secret " becomes "secret".
            EXPECT_EQ(ctx.mot_dossier, QString::fromLatin1(c.typed).trimmed());
            EXPECT_TRUE(w->menuAction(QStringLiteral("mnu1_fic"))->isEnabled());
        } else {
            EXPECT_EQ(sui().texts(), QStringList{kWrong});
            EXPECT_FALSE(shown(w, QStringLiteral("Frame6")));
            EXPECT_TRUE(shown(w, QStringLiteral("DBGrid1")));
            EXPECT_EQ(w->windowTitle(), QStringLiteral(" "));
            // After a refusal the list stays on screen with no password kept and the file menu
            // still disabled, so another row can be tried.
            EXPECT_TRUE(ctx.mot_dossier.isEmpty());
            EXPECT_FALSE(w->menuAction(QStringLiteral("mnu1_fic"))->isEnabled());
        }
        delete w;
    }
}

TEST_F(CompanyList, TheRightPasswordMarksTheRowInUseAndKeepsItOnlyAsAHash)
{
    // A second row whose title is SARL TEST padded with spaces, with a plain password and soc_uti
    // 'N', checks that rows are matched by trimmed title.
    list.execute(QStringLiteral("INSERT INTO strsociete (soc_nom, soc_chemin, soc_mot, soc_dossier, soc_uti) "
                                "VALUES (' SARL TEST ', ?, 'secret', 'TEST', 'N')"),
                 {co.data()});
    QD_compta* w = start();
    clickRow(w, QStringLiteral("SARL TEST"));
    // Clicking a row fills the chosen title, folder name and data path before any password is
    // typed.
    EXPECT_EQ(ctx.soc_choisie, QStringLiteral("SARL TEST"));
    EXPECT_EQ(ctx.rep_dossier, QStringLiteral("TEST"));
    EXPECT_EQ(ctx.chemin_donnees, co.data());
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("secret"));
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("SARL TEST"));
    // Two rows of the same trimmed title are both marked in use.
    EXPECT_EQ(societeColumn(list, QStringLiteral("soc_uti")), (QStringList{"N", "N", "O", "N", "O"}));
    const QStringList mots = societeColumn(list, QStringLiteral("soc_mot"));
    for (int r : {2, 4}) {
        // Both plain "secret" entries are rewritten as hashes that still verify, while the NORD SA
        // hash keeps verifying "Nord7".
        EXPECT_TRUE(passwords::isHashed(mots[r])) << mots[r].toStdString();
        EXPECT_TRUE(passwords::verify(mots[r], QStringLiteral("secret")));
    }
    EXPECT_TRUE(passwords::verify(mots[3], QStringLiteral("Nord7")));
}

TEST_F(CompanyList, AWrongPasswordLetsAnotherRowBeChosen)
{
    QD_compta* w = start();
    clickRow(w, QStringLiteral("SARL TEST"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("Nord7"));
    // The NORD SA password typed on the SARL TEST row is refused because the stored password of
    // the clicked row is the one checked.
    EXPECT_EQ(sui().texts(), QStringList{kWrong});
    clickRow(w, QStringLiteral("NORD SA"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("Nord7"));
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("NORD SA"));
    EXPECT_EQ(ctx.chemin_donnees, other);
    // After NORD SA opens, only its row stays marked 'O' and SARL TEST stays 'N'.
    EXPECT_EQ(societeColumn(list, QStringLiteral("soc_uti")), (QStringList{"N", "N", "N", "O"}));
}

TEST_F(CompanyList, AnEmptyLegacyPasswordOpensWithAnEmptyOrBlankEntry)
{
    list.execute(QStringLiteral("UPDATE strsociete SET soc_mot = '' WHERE soc_nom = 'SARL TEST'"));
    QD_compta* w = start();
    clickRow(w, QStringLiteral("SARL TEST"));
    // Three spaces trim to an empty string, which matches the empty stored password.
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("   "));
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("SARL TEST"));
}

TEST_F(CompanyList, AutreDossierShowsThePickerAndAListedFolderAsksThatRowsPassword)
{
    QD_compta* w = start();
    clickRow(w, QStringLiteral("Autre Dossier"));
    ASSERT_TRUE(shown(w, QStringLiteral("Frame2")));
    EXPECT_FALSE(shown(w, QStringLiteral("Frame6")));
    // Autre Dossier leaves the folder name empty, so the picker imposes no name rule.
    EXPECT_TRUE(ctx.rep_dossier.isEmpty());

    w->Dir1_Change(other.chopped(1));
    auto* valide = child<QPushButton>(w, QStringLiteral("Cmdvalide"));
    QTest::mouseClick(valide, Qt::LeftButton);
    // The picked folder is a listed company's folder, so its password is asked before anything
    // loads.
    ASSERT_TRUE(shown(w, QStringLiteral("Frame6")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" "));
    auto* txtmot = child<QLineEdit>(w, QStringLiteral("txtmot"));
    // A password of another row is refused even though it opens that row.
    typeEnter(txtmot, QStringLiteral("secret"));  // the password of another row
    EXPECT_EQ(sui().texts(), QStringList{kWrong});
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" "));

    // Clicking Cmdvalide again brings back the password frame for the same folder.
    QTest::mouseClick(valide, Qt::LeftButton);
    typeEnter(txtmot, QStringLiteral("Nord7"));
    EXPECT_EQ(sui().lastText(), QStringLiteral("Chemin d'acces utilisé : ") + other);
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("NORD SA"));
    // The context keeps the typed password in clear text for the run, apart from the hash written
    // to the list.
    EXPECT_EQ(ctx.mot_dossier, QStringLiteral("Nord7"));
    // The picker changes nothing in the company list.
    EXPECT_EQ(societeColumn(list, QStringLiteral("soc_uti")), (QStringList{"N", "N", "N", "O"}));
}

TEST_F(CompanyList, AnUnlistedFolderPickedThroughAutreDossierOpensAtOnce)
{
    const QString loose = co.makeFolder(QStringLiteral("LIBRE"), QStringLiteral("WY"), QStringLiteral("LIBRE SARL"));
    QD_compta* w = start();
    clickRow(w, QStringLiteral("Autre Dossier"));
    w->Dir1_Change(loose.chopped(1));
    QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Cmdvalide")), Qt::LeftButton);
    // A folder not in the list loads at once with no password frame, taking its title from its own
    // settings.
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("LIBRE SARL"));
    EXPECT_FALSE(shown(w, QStringLiteral("DBGrid1")));
}

TEST_F(CompanyList, AMissingFolderAfterTheRightPasswordOffersThePickerWithTheFolderNameRule)
{
    // SARL TEST now points to a folder that does not exist, and its folder name stays TEST.
    list.execute(QStringLiteral("UPDATE strsociete SET soc_chemin = ? WHERE soc_nom = 'SARL TEST'"),
                 {co.prog() + QStringLiteral("/ailleurs/TEST/")});
    // MATEST ends with TEST and must be accepted, test differs only in case and must be accepted,
    // and TEST2 must be refused.
    const QString macopy = co.makeFolder(QStringLiteral("MATEST"), QStringLiteral("ST"), QStringLiteral("COPIE"));
    const QString lower = co.makeFolder(QStringLiteral("test"), QStringLiteral("ST"), QStringLiteral("MINUSCULE"));
    co.makeFolder(QStringLiteral("TEST2"), QStringLiteral("ST"), QStringLiteral("REFUSE"));

    QD_compta* w = start();
    clickRow(w, QStringLiteral("SARL TEST"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("secret"));
    ASSERT_EQ(sui().texts(), QStringList{kPathQuestion});
    // The row is marked before the load fails.
    EXPECT_EQ(societeColumn(list, QStringLiteral("soc_uti")), (QStringList{"N", "N", "O", "N"}));
    ASSERT_TRUE(shown(w, QStringLiteral("Frame2")));
    // The picker title names the folder the chosen path must end with.
    EXPECT_EQ(child<QGroupBox>(w, QStringLiteral("Frame2"))->title(),
              QStringLiteral("le dossier doit se nommer : TEST"));

    // The folder name rule compares the end of the path, case ignored.
    auto* valide = child<QPushButton>(w, QStringLiteral("Cmdvalide"));
    // TEST2 and the bare donnees folder do not end with TEST, so the picker stays open with no
    // title change.
    for (const QString& refused : {co.prog() + QStringLiteral("/donnees/TEST2"), co.prog() + QStringLiteral("/donnees")}) {
        w->Dir1_Change(refused);
        QTest::mouseClick(valide, Qt::LeftButton);
        EXPECT_TRUE(shown(w, QStringLiteral("Frame2"))) << refused.toStdString();
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" "));
    }
    // Refusals show no message; the single message is still the earlier path question.
    EXPECT_EQ(sui().messages.size(), 1u);
    for (const auto& [folder, title] : {std::pair{lower, QStringLiteral("MINUSCULE")},
                                        std::pair{macopy, QStringLiteral("COPIE")}}) {
        // aff_choix_chemin reopens the picker, which an accepted choice hides, so the second
        // folder can be tried.
        w->aff_choix_chemin();
        w->Dir1_Change(folder.chopped(1));
        QTest::mouseClick(valide, Qt::LeftButton);
        // The message names the accepted folder with its separator, for example the test folder
        // for MINUSCULE.
        EXPECT_EQ(sui().lastText(), QStringLiteral("Chemin d'acces utilisé : ") + folder);
        EXPECT_EQ(w->windowTitle(), kCaption + title);
        EXPECT_FALSE(shown(w, QStringLiteral("Frame2")));
    }
    // Used for this run only: the company list keeps its folder.
    EXPECT_EQ(societeColumn(list, QStringLiteral("soc_chemin"))[2], co.prog() + QStringLiteral("/ailleurs/TEST/"));
}

TEST_F(CompanyList, AMissingFolderAnsweredNoEndsTheProgram)
{
    list.execute(QStringLiteral("UPDATE strsociete SET soc_chemin = ? WHERE soc_nom = 'SARL TEST'"),
                 {co.prog() + QStringLiteral("/ailleurs/TEST/")});
    QD_compta* w = start();
    clickRow(w, QStringLiteral("SARL TEST"));
    // The No answer is queued before the password so it meets the path question that follows the
    // right password.
    sui().answers.push_back(Answer::No);
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("secret"));
    EXPECT_EQ(sui().texts(), QStringList{kPathQuestion});
    EXPECT_EQ(sui().quits, 1);
}

TEST_F(CompanyList, ElevenRowsMakeTheGrid8000TwipsHigh)
{
    QD_compta* w = start();
    // Grid height with the four starting rows, used to show that the tall size is not the default.
    const int normal = child<QTableWidget>(w, QStringLiteral("DBGrid1"))->maximumHeight();
    delete w;
    // Seven added titles plus the two companies and the two fixed entries make eleven rows.
    for (int i = 0; i < 7; ++i)
        list.execute(QStringLiteral("INSERT INTO strsociete (soc_nom) VALUES (?)"), {QStringLiteral("SOC %1").arg(i)});
    w = start();
    // 8000 twips at 15 twips per pixel gives 533 pixels after integer division.
    EXPECT_EQ(child<QTableWidget>(w, QStringLiteral("DBGrid1"))->height(), 8000 / 15);
    EXPECT_NE(normal, 8000 / 15);
}

// The company load: schema messages, period bounds, analytic and profile items.
class CompanyLoad : public MainWindowTest {
protected:
    // strspecif made again with only these fields, as an older company has it.
    void settingsWith(const QStringList& fields, const QVariantList& values)
    {
        // strspecif is dropped and rebuilt in talvero.mdb with one VARCHAR(50) column per name and
        // a single row; values are bound to "?" placeholders, so fields and values must match in
        // count and order.
        const Database t = co.talvero();
        t.execute(QStringLiteral("DROP TABLE strspecif"));
        QStringList cols;
        for (const QString& f : fields)
            cols << f + QStringLiteral(" VARCHAR(50)");
        t.execute(QStringLiteral("CREATE TABLE strspecif (") + cols.join(QStringLiteral(", ")) + QLatin1Char(')'));
        t.execute(QStringLiteral("INSERT INTO strspecif (") + fields.join(QStringLiteral(", ")) +
                      QStringLiteral(") VALUES (") + QStringList(fields.size(), QStringLiteral("?")).join(",") +
                      QLatin1Char(')'),
                  values);
    }
};

// Each case rebuilds strspecif with a subset of fields and checks the messages shown, in order,
// the period bounds and how many axis labels were loaded.
TEST_F(CompanyLoad, OlderSettingsTablesGetTheirSchemaMessagesAndTheLoadGoesOn)
{
    const QString ana = QStringLiteral("&Ventilations analytiques %1");
    const QString nv = QStringLiteral("vous devez transférer votre compta en nouvelle version");
    const QString z6 = QStringLiteral("vous devez effectuer le choix Utilitaires : zone ana6");
    const QString zt = QStringLiteral("vous devez effectuer le choix Utilitaires : zone TRI_ANA");
    const QStringList base = {"spe_nom", "spe_cod"};
    const QStringList labels = {"spe_ana1", "spe_ana2", "spe_ana3", "spe_ana4", "spe_ana5"};
    const QStringList period = {"DATE_DEB_TRI", "date_fin_tri"};
    const QVariantList baseV = {"ANCIEN", "ST"};
    const QVariantList labelsV = {"Axe1", "Axe2", "Axe3", "Axe4", "Axe5"};
    const QVariantList periodV = {"20250101", "20251231"};
    const struct {
        const char* name;
        QStringList fields;
        QVariantList values;
        QStringList messages;
        QString deb, fin;
        // Axes 1 to this count must carry labels Axe1 and upward, and the rest must keep the
        // default caption and be disabled.
        int axes;  // labels loaded
    } cases[] = {
        {"no spe_ana1", base + QStringList{"SPE_ANA6"} + period, baseV + QVariantList{"Axe6"} + periodV, {nv},
         "20250101", "20251231", 0},
        {"no spe_ana1 nor SPE_ANA6", base + period, baseV + periodV, {nv}, "20250101", "20251231", 0},
        {"no SPE_ANA6", base + labels + period, baseV + labelsV + periodV, {z6}, "20250101", "20251231", 5},
        {"spe_ana6 stored in lower case", base + labels + QStringList{"spe_ana6"} + period,
         baseV + labelsV + QVariantList{"Axe6"} + periodV, {z6}, "20250101", "20251231", 5},
        {"no DATE_DEB_TRI", base + labels + QStringList{"SPE_ANA6", "date_fin_tri"},
         baseV + labelsV + QVariantList{"Axe6", "20251231"}, {zt}, "", "", 6},
        {"date_deb_tri stored in lower case", base + labels + QStringList{"SPE_ANA6", "date_deb_tri", "date_fin_tri"},
         baseV + labelsV + QVariantList{"Axe6"} + periodV, {zt}, "", "", 6},
        {"no field of either", base, baseV, {nv, zt}, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUi(std::make_unique<ScriptedUi>());
        ctx.reset();
        settingsWith(c.fields, c.values);
        QD_compta* w = startOnPathFile();
        EXPECT_EQ(sui().texts(), c.messages);
        // spe_nom is ANCIEN in every case, so the title proves the load went on after the
        // messages.
        EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("ANCIEN"));
        EXPECT_EQ(ctx.exo_deb_tri, c.deb);
        EXPECT_EQ(ctx.exo_fin_tri, c.fin);
        for (int a = 1; a <= 6; ++a) {
            QAction* item = w->menuAction(QStringLiteral("mnu1_fic_ana_%1").arg(a));
            if (a <= c.axes) {
                EXPECT_EQ(ctx.lib_ana(a), QStringLiteral("Axe%1").arg(a));
                EXPECT_EQ(item->text(), QStringLiteral("Axe%1").arg(a));
            } else {
                EXPECT_TRUE(ctx.lib_ana(a).isEmpty()) << a;
                // An axis without a label keeps its numbered default caption, for example
                // "&Ventilations analytiques 6".
                EXPECT_EQ(item->text(), ana.arg(a));
                EXPECT_FALSE(item->isEnabled()) << a;
            }
        }
        delete w;
    }
}

TEST_F(CompanyLoad, NullPeriodBoundsOpenThatSide)
{
    const struct {
        QVariant deb, fin;
        const char* expDeb;
        const char* expFin;
    } cases[] = {
        {QVariant(), QVariant(), "00000000", "99999999"},
        {QVariant(), "20261231", "00000000", "20261231"},
        {"20260301", QVariant(), "20260301", "99999999"},
    };
    for (const auto& c : cases) {
        ctx.reset();
        co.talvero().execute(QStringLiteral("UPDATE strspecif SET date_deb = '01/03/2026', date_deb_tri = ?, "
                                            "date_fin_tri = ?"),
                             {c.deb, c.fin});
        QD_compta* w = startOnPathFile();
        EXPECT_EQ(ctx.exo_deb_tri, QLatin1String(c.expDeb));
        EXPECT_EQ(ctx.exo_fin_tri, QLatin1String(c.expFin));
        delete w;
    }
    // Null bounds show no message in any of the three loads.
    EXPECT_TRUE(sui().messages.empty());
}

TEST_F(CompanyLoad, ANullTitleOrProfileGoesToTheErrorBoxAndLeavesTheListOnScreen)
{
    co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_nom = NULL"));
    // A list with only SARL TEST and password "pw" makes the load run through the password path.
    co.companyList({{QStringLiteral("SARL TEST"), co.data(), QStringLiteral("pw"), QStringLiteral("TEST")}});
    QD_compta* w = start();
    clickRow(w, QStringLiteral("SARL TEST"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("pw"));
    ASSERT_EQ(sui().messages.size(), 1u);
    // A NULL spe_nom ends the load in the error box as one message, and no title is set.
    EXPECT_TRUE(sui().lastText().startsWith(QStringLiteral("L'erreur suivante s'est produite:")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" "));
    // The company list stays visible and the file menu stays disabled after the failed load.
    EXPECT_TRUE(shown(w, QStringLiteral("DBGrid1")));
    EXPECT_FALSE(w->menuAction(QStringLiteral("mnu1_fic"))->isEnabled());
}

TEST_F(CompanyLoad, AnalyticItemsTakeTheAxisLabelsAndEmptyAxesAreDisabled)
{
    // Axis 1 and 5 have text, 2 is empty, 3 is a single space, and 4 and 6 are NULL.
    co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_ana1 = 'Chantiers', spe_ana2 = '', "
                                        "spe_ana3 = ' ', spe_ana4 = NULL, spe_ana5 = 'Vendeurs', SPE_ANA6 = NULL"));
    QD_compta* w = startOnPathFile();
    // The axis items can be enabled only when a window named QD_anal is registered, so the
    // expected state depends on that.
    const bool built = WindowRegistry::instance().has(QStringLiteral("QD_anal"));
    const struct {
        int axis;
        const char* caption;
        bool used;
    } cases[] = {{1, "Chantiers", true},
                 {2, "&Ventilations analytiques 2", false},
                 {3, " ", true},
                 {4, "&Ventilations analytiques 4", false},
                 {5, "Vendeurs", true},
                 {6, "&Ventilations analytiques 6", false}};
    for (const auto& c : cases) {
        QAction* item = w->menuAction(QStringLiteral("mnu1_fic_ana_%1").arg(c.axis));
        EXPECT_EQ(item->text(), QLatin1String(c.caption)) << c.axis;
        EXPECT_EQ(item->isEnabled(), c.used && built) << c.axis;
    }
    EXPECT_EQ(ctx.lib_ana1, QStringLiteral("Chantiers"));
    EXPECT_EQ(ctx.lib_ana3, QStringLiteral(" "));
    EXPECT_TRUE(ctx.lib_ana4.isEmpty());
}

TEST_F(CompanyLoad, TheLogoOfTheProfileIsShownWhenItsFileExists)
{
    QD_compta* w = startOnPathFile();
    // The logo stays hidden while no logo_ST.BMP file exists in the program folder.
    EXPECT_FALSE(shown(w, QStringLiteral("Imglogo")));
    delete w;

    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    // A valid 4 by 4 BMP saved under the program folder is enough for the logo to show.
    ASSERT_TRUE(img.save(co.prog() + QStringLiteral("/logo_ST.BMP"), "BMP"));
    w = startOnPathFile();
    EXPECT_TRUE(shown(w, QStringLiteral("Imglogo")));
    EXPECT_FALSE(child<QLabel>(w, QStringLiteral("Imglogo"))->pixmap().isNull());
    delete w;

    QFile bad(co.prog() + QStringLiteral("/logo_ST.BMP"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Overwriting the file with text makes it unreadable as a picture.
    bad.write("not a picture");
    bad.close();
    w = startOnPathFile();
    ASSERT_EQ(sui().messages.size(), 1u);
    // A file that cannot be read gives one message containing 481, and the logo stays hidden.
    EXPECT_TRUE(sui().lastText().contains(QStringLiteral("481")));
    EXPECT_FALSE(shown(w, QStringLiteral("Imglogo")));
    // The caption and the menus were set before the logo.
    EXPECT_EQ(w->windowTitle(), kCaption + QStringLiteral("SARL TEST"));
}
