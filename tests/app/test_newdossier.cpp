// Company folder creation from the company list row "Création Nouveau Dossier".
#include "common/core/Passwords.h"
#include "tests/app/AppTest.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>

using namespace apptest;

namespace {
// Exact text, trailing space included, of the first message the OK button shows once the input
// passes validation.
const QString kQuestion = QStringLiteral("Etes-vous sûr de vouloir créer ce dossier ? ");
}

// Each test starts the program with a reference company (the path file), then opens the creation
// window from the company list row.
class NewCompany : public MainWindowTest {
protected:
    // The company list database written in SetUp. companyRows counts its strsociete rows.
    Database list;
    // Folder under which each new company folder is created, taken from the program folder.
    QString parent;
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The creation copies its databases from the folder this path file names. Removing the
        // file (the last test) leaves no reference.
        co.writePathFile(co.data());  // the reference folder
        // A known account in the reference chart, read back from the copy to show the chart was
        // copied.
        co.account(QStringLiteral("601000000"), QStringLiteral("Achats de matières premières"));
        // A setting the creation form does not write, so its presence in the copy shows it came
        // from the reference.
        co.talvero().execute(QStringLiteral("UPDATE strspecif SET SPE_ANA6 = 'Sixième'"));
        // The tests below take 3 rows as the count after this setup. Any test that creates nothing
        // must leave it at 3.
        list = co.companyList({{QStringLiteral("SARL TEST"), co.data(), QStringLiteral("pw"), QStringLiteral("TEST")}});
        parent = co.prog() + QStringLiteral("/donnees/");
    }
    // The creation window opened from its row of the company list.
    Form* openCreation()
    {
        QD_compta* w = start();
        clickRow(w, QStringLiteral("Création Nouveau Dossier"));
        // EXPECT rather than ASSERT, because a helper returning a value cannot use ASSERT. Callers
        // that need the window assert on it.
        Form* f = WindowRegistry::instance().find(QStringLiteral("QD_newdossier"));
        EXPECT_NE(f, nullptr);
        return f;
    }
    // Analytic labels go to txtspe_ana1, txtspe_ana2 and so on, in order. A null entry leaves its
    // box empty.
    static void fill(Form* f, const QString& nom, const QString& code, const QString& dossier,
                     const QStringList& ana = {})
    {
        child<QLineEdit>(f, QStringLiteral("txtspe_nom"))->setText(nom);
        child<QLineEdit>(f, QStringLiteral("txtspe_cod"))->setText(code);
        child<QLineEdit>(f, QStringLiteral("txtdoss"))->setText(dossier);
        for (int a = 0; a < ana.size(); ++a)
            child<QLineEdit>(f, QStringLiteral("txtspe_ana%1").arg(a + 1))->setText(ana[a]);
    }
    static void ok(Form* f) { QTest::mouseClick(child<QPushButton>(f, QStringLiteral("cmdok")), Qt::LeftButton); }
    int companyRows() const { return list.scalar(QStringLiteral("select count(*) from strsociete")).toInt(); }
};

TEST_F(NewCompany, TheFolderIsMadeBesideTheReferenceFromItsDatabasesWithItsRows)
{
    // A plain file and a subfolder are added to the reference. The listing check below shows only
    // the .mdb databases are copied.
    QFile note(co.data() + QStringLiteral("notes.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    QDir().mkpath(co.data() + QStringLiteral("2024"));

    Form* f = openCreation();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Création d'un dossier"));
    EXPECT_EQ(ctx.chemin_donnees, co.data());
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("Label10"))->text(), QStringLiteral("chemin des fichiers"));
    // Code "qd" and folder "nord" are stored upper-cased, giving profile QD and folder NORD/ under
    // the parent.
    fill(f, QStringLiteral("Nord Négoce"), QStringLiteral("qd"), QStringLiteral("nord"),
         {QStringLiteral("Chantiers"), QString(), QStringLiteral("Vendeurs")});
    ok(f);

    const QString folder = parent + QStringLiteral("NORD/");
    // The question, then the confirmation. The creation ends by requesting a quit.
    EXPECT_EQ(sui().texts(), (QStringList{kQuestion, QStringLiteral("Dossier créé")}));
    EXPECT_EQ(sui().messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(sui().messages[0].icon, Icon::Question);
    EXPECT_EQ(sui().quits, 1);
    EXPECT_EQ(child<QLabel>(f, QStringLiteral("Label10"))->text(),
              QStringLiteral("Le dossier sera installé sous : ") + folder);
    EXPECT_EQ(child<QLineEdit>(f, QStringLiteral("txtspe_cod"))->text(), QStringLiteral("QD"));

    // Every database of the reference, and nothing else.
    const QStringList refFiles = QDir(co.data()).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), refFiles);
    const Database compta = Database::open(folder + QStringLiteral("compta.mdb"));
    EXPECT_EQ(compta.scalar(QStringLiteral("select cpt_lib from strplan where cpt_aff = '601000000'")).toString(),
              QStringLiteral("Achats de matières premières"));

    Recordset spec = Database::open(folder + QStringLiteral("talvero.mdb")).query(QStringLiteral("select * from strspecif"));
    ASSERT_FALSE(spec.eof());
    EXPECT_EQ(spec.text(QStringLiteral("spe_nom")), QStringLiteral("Nord Négoce"));
    EXPECT_EQ(spec.text(QStringLiteral("spe_cod")), QStringLiteral("QD"));
    EXPECT_EQ(spec.text(QStringLiteral("spe_dat")), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(spec.text(QStringLiteral("spe_ana1")), QStringLiteral("Chantiers"));
    // An empty label is stored as an empty string, not as null.
    EXPECT_FALSE(spec.isNull(QStringLiteral("spe_ana2")));
    EXPECT_EQ(spec.text(QStringLiteral("spe_ana2")), QString());
    EXPECT_EQ(spec.text(QStringLiteral("spe_ana3")), QStringLiteral("Vendeurs"));
    EXPECT_EQ(spec.text(QStringLiteral("spe_ana5")), QString());
    // What the creation does not write comes from the reference.
    EXPECT_EQ(spec.text(QStringLiteral("spe_ana6")), QStringLiteral("Sixième"));
    EXPECT_EQ(spec.text(QStringLiteral("date_deb_tri")), QStringLiteral("20260101"));
    EXPECT_EQ(spec.text(QStringLiteral("date_fin")), QStringLiteral("31/12/2026"));
    // The reference keeps its own settings.
    EXPECT_EQ(co.talvero().scalar(QStringLiteral("select spe_nom from strspecif")).toString(), QStringLiteral("SARL TEST"));

    // Exactly one list row is added for the folder, with its name, path, usage flag "N" and a
    // hashed password.
    Recordset row = list.query(QStringLiteral("select * from strsociete where soc_dossier = 'NORD'"));
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.text(QStringLiteral("soc_nom")), QStringLiteral("Nord Négoce"));
    EXPECT_EQ(row.text(QStringLiteral("soc_chemin")), folder);
    EXPECT_EQ(row.text(QStringLiteral("soc_uti")), QStringLiteral("N"));
    EXPECT_TRUE(passwords::isHashed(row.text(QStringLiteral("soc_mot"))));

    // The next start lists the new company, whose password is its profile code.
    delete f;
    // A fresh interface and a reset ctx, so the second start behaves as a new program run.
    setUi(std::make_unique<ScriptedUi>());
    ctx.reset();
    QD_compta* w = start();
    clickRow(w, QStringLiteral("Nord Négoce"));
    // The password is the profile code: "QD", not the "qd" that was typed.
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("QD"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TALVERO COMPTABILITE - Nord Négoce"));
    EXPECT_EQ(ctx.chemin_donnees, folder);
    EXPECT_EQ(ctx.code_dossier, QStringLiteral("QD"));
}

TEST_F(NewCompany, NoToTheQuestionEndsTheProgramWithoutCreatingAnything)
{
    Form* f = openCreation();
    fill(f, QStringLiteral("SUD"), QStringLiteral("ST"), QStringLiteral("SUD"));
    // Answering No still requests a quit. It creates no folder and adds no list row.
    sui().answers.push_back(Answer::No);
    ok(f);
    EXPECT_EQ(sui().texts(), QStringList{kQuestion});
    EXPECT_EQ(sui().quits, 1);
    EXPECT_FALSE(QFileInfo::exists(parent + QStringLiteral("SUD")));
    EXPECT_EQ(companyRows(), 3);
}

// The name check runs after the question. The folder name is compared upper-cased, so "fichier"
// collides with the file FICHIER, and "TEST" collides with the reference folder.
TEST_F(NewCompany, ANameAlreadyInTheParentFolderIsRefused)
{
    // A plain file, not a folder, is also enough to refuse the name.
    QFile file(parent + QStringLiteral("FICHIER"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const char* name : {"TEST", "fichier"}) {
        SCOPED_TRACE(name);
        setUi(std::make_unique<ScriptedUi>());
        Form* f = openCreation();
        fill(f, QStringLiteral("DOUBLON"), QStringLiteral("ST"), QLatin1String(name));
        ok(f);
        EXPECT_EQ(sui().texts(),
                  (QStringList{kQuestion, QStringLiteral("Un dossier porte déjà ce nom - Création impossible")}));
        // Focus goes back to the folder box so the name can be corrected. The window stays open
        // and no quit is requested.
        EXPECT_EQ(f->focusWidget(), child<QLineEdit>(f, QStringLiteral("txtdoss")));
        EXPECT_EQ(sui().quits, 0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(companyRows(), 3);
        delete f;
    }
    // Only the reference folder TEST and the file FICHIER remain under the parent.
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

// Each case gets exactly one error message before the question, with focus on the faulty box.
// Covered are folder names with "..", a slash, nothing, a space or a dot, a blank name, and an
// empty or one-letter code.
TEST_F(NewCompany, BadInputIsRefusedBeforeTheQuestion)
{
    const struct {
        const char* nom;
        const char* code;
        const char* dossier;
        const char* focus;
    } cases[] = {
        {"NORD", "ST", "..", "txtdoss"},      {"NORD", "ST", "../EVIL", "txtdoss"}, {"NORD", "ST", "A/B", "txtdoss"},
        {"NORD", "ST", "", "txtdoss"},        {"NORD", "ST", "NO RD", "txtdoss"},   {"NORD", "ST", "N.RD", "txtdoss"},
        {"", "ST", "NORD", "txtspe_nom"},     {"  ", "ST", "NORD", "txtspe_nom"},   {"NORD", "", "NORD", "txtspe_cod"},
        {"NORD", "Q", "NORD", "txtspe_cod"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.nom) + "/" + c.code + "/" + c.dossier);
        setUi(std::make_unique<ScriptedUi>());
        Form* f = openCreation();
        fill(f, QLatin1String(c.nom), QLatin1String(c.code), QLatin1String(c.dossier));
        ok(f);
        ASSERT_EQ(sui().messages.size(), 1u);
        EXPECT_NE(sui().lastText(), kQuestion);
        EXPECT_EQ(f->focusWidget(), child<QLineEdit>(f, QLatin1String(c.focus)));
        EXPECT_EQ(sui().quits, 0);
        EXPECT_EQ(companyRows(), 3);
        delete f;
    }
    // "../EVIL" would land in the program folder itself, since the parent is donnees/ under it.
    // The check after this one shows nothing was created there.
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("TEST")});
    EXPECT_FALSE(QFileInfo::exists(co.prog() + QStringLiteral("/EVIL")));
}

TEST_F(NewCompany, TheBoxesLimitAndUpperCaseWhatIsTyped)
{
    Form* f = openCreation();
    EXPECT_EQ(child<QLineEdit>(f, QStringLiteral("txtspe_nom"))->maxLength(), 50);
    EXPECT_EQ(child<QLineEdit>(f, QStringLiteral("txtspe_cod"))->maxLength(), 2);
    EXPECT_EQ(child<QLineEdit>(f, QStringLiteral("txtdoss"))->maxLength(), 10);
    EXPECT_EQ(child<QLineEdit>(f, QStringLiteral("txtspe_ana5"))->maxLength(), 30);
    auto* doss = child<QLineEdit>(f, QStringLiteral("txtdoss"));
    doss->setFocus();
    QTest::keyClicks(doss, QStringLiteral("est"));
    // The upper-casing happens when focus leaves the box, so "est" becomes "EST".
    QEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(doss, &out);
    EXPECT_EQ(doss->text(), QStringLiteral("EST"));
}

TEST_F(NewCompany, CancelClosesTheWindowAndWritesNothing)
{
    Form* f = openCreation();
    fill(f, QStringLiteral("OUEST"), QStringLiteral("ST"), QStringLiteral("OUEST"));
    QTest::mouseClick(child<QPushButton>(f, QStringLiteral("Cmdannule")), Qt::LeftButton);
    // Runs pending deferred deletions. After that, the closed creation window is no longer in the
    // registry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowRegistry::instance().find(QStringLiteral("QD_newdossier")), nullptr);
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_EQ(sui().quits, 0);
    EXPECT_EQ(companyRows(), 3);
    EXPECT_FALSE(QFileInfo::exists(parent + QStringLiteral("OUEST")));
}

TEST_F(NewCompany, AFailureHalfWayLeavesNoFolderAndNoRow)
{
    // With no settings row in the reference, the creation fails partway.
    co.talvero().execute(QStringLiteral("DELETE FROM strspecif"));
    Form* f = openCreation();
    fill(f, QStringLiteral("EST"), QStringLiteral("ST"), QStringLiteral("EST"));
    ok(f);
    // The question, then the error. Neither the new folder nor the list row is left behind.
    ASSERT_EQ(sui().messages.size(), 2u);
    EXPECT_TRUE(sui().lastText().startsWith(QStringLiteral("L'erreur suivante s'est produite:")));
    EXPECT_EQ(sui().quits, 0);
    EXPECT_FALSE(QFileInfo::exists(parent + QStringLiteral("EST")));
    EXPECT_EQ(companyRows(), 3);
}

TEST_F(NewCompany, WithoutThePathFileThereIsNoReferenceAndNothingCanBeCreated)
{
    // Without the path file there is no reference: one message names the missing file, and OK
    // stays disabled.
    QFile::remove(co.prog() + QStringLiteral("/CHEMIN.QF"));
    Form* f = openCreation();
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().lastText().contains(co.prog() + QStringLiteral("/CHEMIN.QF")));
    EXPECT_FALSE(child<QPushButton>(f, QStringLiteral("cmdok"))->isEnabled());
}
