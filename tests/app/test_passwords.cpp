// The access codes: the service password in front of the history menu and the
// maintenance tools, the change of a company password, the manager password.
#include "app/ManagerPassword.h"
#include "common/core/Passwords.h"
#include "tests/app/AppTest.h"
#include <QFile>
#include <QFileDevice>

using namespace apptest;

namespace {
// Message expected from the scripted UI each time a service password is refused. It is compared
// once per refused case, and twice when no service password is installed.
const QString kInvalid = QStringLiteral("mot de passe invalide");
}

// Each test starts with the program folder as the program path and a hashed service password in
// the installation settings.
class ServicePassword : public MainWindowTest {
protected:
    // The base SetUp runs first so that ctx and co exist before the program path and the service
    // password are written.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ctx.chemin_prog = co.prog();
        // Only passwords::hash of the text is stored. The first test reads the ini file to check
        // that the plain text never appears in it.
        install::setValue(QStringLiteral("securite/service"), passwords::hash(QStringLiteral("AB12CD3")));
        // Makes the tools window QD_coutils available, because the tools cases expect it to open
        // after a right password.
        ensureWindow(QStringLiteral("QD_coutils"));
    }
};

// Reads the raw bytes of the ini file rather than the setting, so the check covers what is really
// on disk. The plain text must be absent and the pbkdf2-sha256 marker present.
TEST_F(ServicePassword, IsKeptAsAHashInTheInstallationSettings)
{
    QFile ini(install::iniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_FALSE(text.contains("AB12CD3"));
    EXPECT_TRUE(text.contains("pbkdf2-sha256"));
}

// A right text in upper, lower or mixed case opens, so the check ignores case. A space before or
// after, an empty text, a character missing or a character too many is refused, so the text is not
// trimmed.
TEST_F(ServicePassword, OpensTheHistoryMenuOrTheToolsOnlyWithTheRightText)
{
    const struct {
        const char* typed;
        bool opens;
    } cases[] = {{"AB12CD3", true}, {"ab12cd3", true}, {"Ab12cD3", true},  {"AB12CD3 ", false},
                 {" AB12CD3", false}, {"", false},      {"AB12CD", false}, {"AB12CD34", false}};
    // For each menu item, this gives the frame that asks for the password, its line edit, and the
    // window that a right password opens.
    const struct {
        const char* item;
        const char* frame;
        const char* box;
        const char* window;
    } frames[] = {{"mnu_his", "Frame8", "txthisto", "QD_menuhisto"}, {"mnu_outils", "Frame4", "txtvexil", "QD_coutils"}};
    // Every typed case runs against both items. The frame must start hidden, carry the title "Mot
    // de passe" and mask its input.
    QD_compta* w = startOnPathFile();
    for (const auto& f : frames) {
        EXPECT_FALSE(shown(w, QLatin1String(f.frame)));
        EXPECT_EQ(child<QGroupBox>(w, QLatin1String(f.frame))->title(), QStringLiteral("Mot de passe"));
        auto* box = child<QLineEdit>(w, QLatin1String(f.box));
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(f.item) + " '" + c.typed + "'");
            // A fresh scripted UI for each case, so texts() holds only the messages of that case.
            setUi(std::make_unique<ScriptedUi>());
            w->menuAction(QLatin1String(f.item))->setEnabled(true);  // "&Nouveaux utilitaires" is hidden
            w->menuAction(QLatin1String(f.item))->trigger();
            ASSERT_TRUE(shown(w, QLatin1String(f.frame)));
            typeEnter(box, QLatin1String(c.typed));
            // Enter hides the frame whether the password was right or wrong.
            EXPECT_FALSE(shown(w, QLatin1String(f.frame)));
            Form* opened = WindowRegistry::instance().find(QLatin1String(f.window));
            // The target window is registered only when the text is right. A refusal shows
            // kInvalid exactly once, and a success shows no message at all.
            EXPECT_EQ(opened != nullptr, c.opens);
            EXPECT_EQ(sui().texts(), c.opens ? QStringList{} : QStringList{kInvalid});
            // Removes the opened window so the next case starts with none registered. When nothing
            // was opened, this deletes a null pointer, which does nothing.
            delete opened;
        }
    }
}

// The two boxes behave differently on reopening: the history box is cleared, while the tools box
// keeps the wrong text typed before.
TEST_F(ServicePassword, TheHistoryBoxStartsEmptyAndTheToolsBoxKeepsItsText)
{
    QD_compta* w = startOnPathFile();
    auto* txthisto = child<QLineEdit>(w, QStringLiteral("txthisto"));
    auto* txtvexil = child<QLineEdit>(w, QStringLiteral("txtvexil"));
    w->menuAction(QStringLiteral("mnu_his"))->trigger();
    typeEnter(txthisto, QStringLiteral("faux"));
    w->menuAction(QStringLiteral("mnu_his"))->trigger();
    EXPECT_TRUE(txthisto->text().isEmpty());
    // As in the previous test, the tools item is enabled by hand before it is triggered.
    w->menuAction(QStringLiteral("mnu_outils"))->setEnabled(true);
    w->menuAction(QStringLiteral("mnu_outils"))->trigger();
    typeEnter(txtvexil, QStringLiteral("faux"));
    w->menuAction(QStringLiteral("mnu_outils"))->trigger();
    EXPECT_EQ(txtvexil->text(), QStringLiteral("faux"));
}

// With an empty stored value, every text is refused, and the empty text is refused too.
TEST_F(ServicePassword, AnInstallationWithoutServicePasswordRefusesEveryText)
{
    install::setValue(QStringLiteral("securite/service"), QString());
    QD_compta* w = startOnPathFile();
    // The empty text is included so that an empty stored value is never matched by an empty entry.
    for (const char* typed : {"", "AB12CD3"}) {
        w->menuAction(QStringLiteral("mnu_his"))->trigger();
        typeEnter(child<QLineEdit>(w, QStringLiteral("txthisto")), QLatin1String(typed));
        EXPECT_EQ(WindowRegistry::instance().find(QStringLiteral("QD_menuhisto")), nullptr);
    }
    // Each of the two refusals adds one kInvalid message, in order.
    EXPECT_EQ(sui().texts(), (QStringList{kInvalid, kInvalid}));
}

// Change of company and of a company password.
class CompanyPassword : public MainWindowTest {
protected:
    // Company list built in SetUp. Its soc_mot column is read back to check which row's password
    // changed.
    Database list;
    // Data folder of the NORD company. Rows two and three of the list both point to it.
    QString other;
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Makes a second company folder before the list is written, since two rows of the list
        // refer to it.
        other = co.makeFolder(QStringLiteral("NORD"), QStringLiteral("QD"), QStringLiteral("NORD SA"));
        // Each row gives a title, a data folder, a stored password and a code. The third row has
        // the same title as the first once trimmed, and the same password, but a different folder.
        // It is used to show that only the chosen row changes. Passwords are written here as plain
        // text.
        list = co.companyList({{QStringLiteral("SARL TEST"), co.data(), QStringLiteral("secret"), QStringLiteral("TEST")},
                               {QStringLiteral("NORD SA"), other, QStringLiteral("nord"), QStringLiteral("NORD")},
                               {QStringLiteral(" SARL TEST "), other, QStringLiteral("secret"), QStringLiteral("NORD")}});
    }
    // Started, SARL TEST loaded, then "&Mot de Passe dossier" and its row.
    QD_compta* passwordFrame(const QString& row = QStringLiteral("SARL TEST"))
    {
        // Logs in to SARL TEST with its password, switches to mode MP through the menu, and clicks
        // the row whose password is to be changed. Frame7 must then show. The UI is replaced last,
        // so the login messages do not count.
        QD_compta* w = start();
        clickRow(w, QStringLiteral("SARL TEST"));
        typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("secret"));
        w->menuAction(QStringLiteral("mnu1_fic_mps"))->trigger();
        EXPECT_EQ(w->mode(), QStringLiteral("MP"));
        clickRow(w, row);
        EXPECT_TRUE(shown(w, QStringLiteral("Frame7")));
        setUi(std::make_unique<ScriptedUi>());
        return w;
    }
};

// While the list is open, two fixed rows come first, then the table rows in table order, with the
// padded title kept as is. The data path falls back to the program folder plus '/'.
TEST_F(CompanyPassword, TheListReopensInTableOrderWithTheMenusDisabled)
{
    QD_compta* w = start();
    clickRow(w, QStringLiteral("SARL TEST"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("secret"));
    ASSERT_FALSE(shown(w, QStringLiteral("DBGrid1")));
    w->menuAction(QStringLiteral("mnu1_fic_soc"))->trigger();
    EXPECT_EQ(w->mode(), QStringLiteral("CS"));
    auto* grid = child<QTableWidget>(w, QStringLiteral("DBGrid1"));
    ASSERT_TRUE(grid->isVisible());
    QStringList titles;
    for (int r = 0; r < grid->rowCount(); ++r)
        titles << grid->item(r, 0)->text();
    EXPECT_EQ(titles, (QStringList{"Création Nouveau Dossier", "Autre Dossier", "SARL TEST", "NORD SA", " SARL TEST "}));
    EXPECT_EQ(ctx.chemin_donnees, co.prog() + QLatin1Char('/'));
    // Every menu listed here is disabled while the list is open. mnu_autres stays enabled, and
    // mnu_cle is enabled only when the registry has a window under that name.
    for (const char* m : {"mnu1_fic", "mnu_sai", "mnu_edt", "mnu_div", "mnu_out", "mnu_his", "mnu_tlv", "mnu_local",
                          "mnu_banc", "mnu_util_ind"})
        EXPECT_FALSE(w->menuAction(QLatin1String(m))->isEnabled()) << m;
    EXPECT_TRUE(w->menuAction(QStringLiteral("mnu_autres"))->isEnabled());
    EXPECT_EQ(w->menuAction(QStringLiteral("mnu_cle"))->isEnabled(),
              WindowRegistry::instance().has(QStringLiteral("mnu_cle")));

    // Another company, with its own password.
    clickRow(w, QStringLiteral("NORD SA"));
    // Logging in to NORD SA with its own password switches the data path to its folder and enables
    // the file menu again.
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("nord"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TALVERO COMPTABILITE - NORD SA"));
    EXPECT_EQ(ctx.chemin_donnees, other);
    EXPECT_TRUE(w->menuAction(QStringLiteral("mnu1_fic"))->isEnabled());
}

// The current password is compared after trimming spaces but with its case kept. The password of
// another row is refused.
TEST_F(CompanyPassword, TheCurrentPasswordIsCheckedTrimmedWithItsCase)
{
    const struct {
        const char* typed;
        bool right;
    } cases[] = {{"secret", true}, {" secret  ", true}, {"Secret", false}, {"", false}, {"nord", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts the program again and logs in, so the context is reset and the window
        // deleted at the end of the loop.
        ctx.reset();
        QD_compta* w = passwordFrame();
        auto* txtmp1 = child<QLineEdit>(w, QStringLiteral("txtmp1"));
        EXPECT_TRUE(txtmp1->text().isEmpty());
        typeEnter(txtmp1, QLatin1String(c.typed));
        // A wrong entry shows the message, which begins with a space, and keeps the focus on
        // txtmp1. A right entry moves the focus to txtmp2 without any message.
        EXPECT_EQ(sui().texts(), c.right ? QStringList{} : QStringList{QStringLiteral(" Mot de Passe Incorrect")});
        EXPECT_EQ(w->focusWidget(),
                  c.right ? child<QLineEdit>(w, QStringLiteral("txtmp2")) : txtmp1);
        delete w;
    }
}

// The three rows from SetUp sit at indexes 2, 3 and 4 of the soc_mot column, matching their grid
// positions.
TEST_F(CompanyPassword, TheNewPasswordIsSavedHashedOnTheChosenRowOnlyAndTheProgramEnds)
{
    QD_compta* w = passwordFrame();
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmp1")), QStringLiteral("secret"));
    // The new password and its confirmation both carry spaces. The stored hash verifies against
    // the trimmed "Neuf 9".
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmp2")), QStringLiteral(" Neuf 9 "));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmp3")), QStringLiteral(" Neuf 9 "));
    EXPECT_EQ(sui().texts(), QStringList{QStringLiteral("Nouveau Mot de Passe enregistré")});
    // Saving shows one message and ends the program exactly once.
    EXPECT_EQ(sui().quits, 1);
    EXPECT_FALSE(shown(w, QStringLiteral("Frame7")));
    const QStringList mots = societeColumn(list, QStringLiteral("soc_mot"));
    EXPECT_TRUE(passwords::isHashed(mots[2]));
    EXPECT_TRUE(passwords::verify(mots[2], QStringLiteral("Neuf 9")));
    EXPECT_FALSE(mots[2].contains(QStringLiteral("Neuf")));
    // The row of the same trimmed title keeps its own password.
    EXPECT_TRUE(passwords::verify(mots[4], QStringLiteral("secret")));
    EXPECT_FALSE(passwords::verify(mots[4], QStringLiteral("Neuf 9")));
    // The NORD row is untouched and stays in plain text.
    EXPECT_EQ(mots[3], QStringLiteral("nord"));
    delete w;

    // The next start takes the new password, trimmed, and refuses the old one.
    setUi(std::make_unique<ScriptedUi>());
    // A new start refuses the old password with the same message, then accepts the new one.
    ctx.reset();
    w = start();
    clickRow(w, QStringLiteral("SARL TEST"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("secret"));
    EXPECT_EQ(sui().texts(), QStringList{QStringLiteral(" Mot de Passe Incorrect")});
    clickRow(w, QStringLiteral("SARL TEST"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("Neuf 9"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TALVERO COMPTABILITE - SARL TEST"));
}

// A wrong current password sends the focus back to txtmp1. A confirmation that differs in case or
// by a trailing space sends it to txtmp2. So the new text and its confirmation must match exactly,
// even though the saved value is trimmed.
TEST_F(CompanyPassword, AWrongCurrentOrUnmatchedConfirmationSavesNothing)
{
    const struct {
        const char* current;
        const char* nouveau;
        const char* confirmation;
        const char* message;
        const char* focus;
    } cases[] = {
        {"faux", "neuf", "neuf", " Mot de Passe Incorrect", "txtmp1"},
        {"secret", "neuf", "Neuf", " Nouveau Mot de Passe Incorrect", "txtmp2"},
        {"secret", "neuf", "neuf ", " Nouveau Mot de Passe Incorrect", "txtmp2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + "/" + c.nouveau + "/" + c.confirmation);
        ctx.reset();
        QD_compta* w = passwordFrame();
        // setText fills the first two boxes without Enter, so only the Enter in txtmp3 runs the
        // checks. A wrong current password is still caught there.
        child<QLineEdit>(w, QStringLiteral("txtmp1"))->setText(QLatin1String(c.current));
        child<QLineEdit>(w, QStringLiteral("txtmp2"))->setText(QLatin1String(c.nouveau));
        typeEnter(child<QLineEdit>(w, QStringLiteral("txtmp3")), QLatin1String(c.confirmation));
        EXPECT_EQ(sui().texts(), QStringList{QLatin1String(c.message)});
        EXPECT_EQ(w->focusWidget(), child<QLineEdit>(w, QLatin1String(c.focus)));
        EXPECT_EQ(sui().quits, 0);
        // Nothing is saved on a refusal. NORD keeps its plain text, and the SARL TEST row still
        // verifies "secret" against its plain stored value.
        EXPECT_EQ(societeColumn(list, QStringLiteral("soc_mot"))[3], QStringLiteral("nord"));
        EXPECT_TRUE(passwords::verify(societeColumn(list, QStringLiteral("soc_mot"))[2], QStringLiteral("secret")));
        delete w;
    }
}

// An empty new password is accepted and ends the program. On the next start, a blank entry of two
// spaces trims to empty and opens NORD SA.
TEST_F(CompanyPassword, AnEmptyNewPasswordOpensWithAnEmptyOrBlankEntry)
{
    QD_compta* w = passwordFrame(QStringLiteral("NORD SA"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmp1")), QStringLiteral("nord"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmp2")), QString());
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmp3")), QString());
    EXPECT_EQ(sui().quits, 1);
    delete w;
    ctx.reset();
    w = start();
    clickRow(w, QStringLiteral("NORD SA"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("  "));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("TALVERO COMPTABILITE - NORD SA"));
}

// The manager-password windows.
class ManagerPassword : public MainWindowTest {
protected:
    // The manager password file CODGES.QRI is looked for in the program folder set here.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ctx.chemin_prog = co.prog();
    }
    // Truncates the file and then writes the given bytes. An ASSERT failure inside this void
    // helper only returns from the helper, not from the test.
    void writeCodges(const QByteArray& text)
    {
        QFile f(co.prog() + QStringLiteral("/CODGES.QRI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Flushes deferred deletes after opening, so a window that closed itself while opening is gone
    // before the test calls find.
    Form* open1()
    {
        Form* w = WindowRegistry::instance().open(QStringLiteral("hcmodcs1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w;
    }
    // Looks up a registered window by name and returns nullptr when there is none.
    static Form* find(const char* name) { return WindowRegistry::instance().find(QLatin1String(name)); }
};

// With no password file, the menu item skips the check window and opens the new-password window
// directly, with no message. ctx.mot_gestion then holds the hash taken from the installation
// setting, and opening alone does not create the file.
TEST_F(ManagerPassword, WithoutThePasswordFileTheMenuLeadsStraightToTheNewPassword)
{
    install::setValue(QStringLiteral("securite/gestionnaire"), passwords::hash(QStringLiteral("GEST")));
    QD_compta* w = startOnPathFile();
    w->menuAction(QStringLiteral("mnu1_fic_mot"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(find("hcmodcs1"), nullptr);
    ASSERT_NE(find("hcmodcs2"), nullptr);
    EXPECT_EQ(find("hcmodcs2")->windowTitle(), QStringLiteral("Enregistrement d'un nouveau mot de passe"));
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_TRUE(passwords::verify(ctx.mot_gestion, QStringLiteral("GEST")));
    EXPECT_FALSE(QFile::exists(co.prog() + QStringLiteral("/CODGES.QRI")));
}

// The file holds the hash followed by two spaces, CRLF and a second line. Only the first line is
// read, and its trailing spaces do not matter.
TEST_F(ManagerPassword, TheCurrentPasswordIsComparedTrimmedWithItsCase)
{
    writeCodges(passwords::hash(QStringLiteral("Chef1")).toLatin1() + "  \r\nautre ligne\r\n");
    const struct {
        const char* typed;
        bool right;
        const char* message;
        Icon icon;
        const char* title;
    } cases[] = {
        {"Chef1", true, "", Icon::None, ""},
        {"  Chef1 ", true, "", Icon::None, ""},
        {"chef1", false, "Mot de passe incorrect", Icon::Critical, "Erreur"},
        {"Chef", false, "Mot de passe incorrect", Icon::Critical, "Erreur"},
        {"   ", false, "Mot de passe incorrect", Icon::None, "Talvero_Compta"},
        {"", false, "Mot de passe incorrect", Icon::None, "Talvero_Compta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        setUi(std::make_unique<ScriptedUi>());
        Form* w1 = open1();
        ASSERT_NE(w1, nullptr);
        EXPECT_EQ(w1->windowTitle(), QStringLiteral("Accès à la modification du mot de passe"));
        auto* text1 = child<QLineEdit>(w1, QStringLiteral("Text1"));
        EXPECT_EQ(text1->echoMode(), QLineEdit::Password);
        // The check box masks its input and takes at most 10 characters.
        EXPECT_EQ(text1->maxLength(), 10);
        typeEnter(text1, QLatin1String(c.typed));
        // Flushes deferred deletes so a check window that closed itself after a right password is
        // no longer found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.right) {
            EXPECT_TRUE(sui().messages.empty());
            EXPECT_EQ(find("hcmodcs1"), nullptr);
            ASSERT_NE(find("hcmodcs2"), nullptr);
            // Deletes the new-password window so the next case starts with neither window
            // registered.
            delete find("hcmodcs2");
        } else {
            ASSERT_EQ(sui().messages.size(), 1u);
            EXPECT_EQ(sui().lastText(), QLatin1String(c.message));
            EXPECT_EQ(sui().messages[0].icon, c.icon);
            EXPECT_EQ(sui().messages[0].title, QLatin1String(c.title));
            EXPECT_EQ(find("hcmodcs2"), nullptr);
            // On a refusal, the same check window stays open.
            EXPECT_EQ(find("hcmodcs1"), w1);
            delete w1;
        }
    }
}

// An empty file refuses even the password held in the installation setting, so an existing file,
// even empty, takes precedence over the setting.
TEST_F(ManagerPassword, AnEmptyPasswordFileRefusesEveryPassword)
{
    writeCodges("");
    install::setValue(QStringLiteral("securite/gestionnaire"), passwords::hash(QStringLiteral("GEST")));
    Form* w1 = open1();
    typeEnter(child<QLineEdit>(w1, QStringLiteral("Text1")), QStringLiteral("GEST"));
    EXPECT_EQ(sui().texts(), QStringList{QStringLiteral("Mot de passe incorrect")});
    EXPECT_EQ(find("hcmodcs2"), nullptr);
}

// The new password replaces the file with a single CRLF-ended hash line, ends the program, and
// updates ctx.mot_gestion. The confirmation "Neuf2 " with a trailing space is accepted.
TEST_F(ManagerPassword, TheNewPasswordIsWrittenAsAHashAndTheProgramEnds)
{
    writeCodges(passwords::hash(QStringLiteral("Chef1")).toLatin1() + "\r\n");
    Form* w1 = open1();
    typeEnter(child<QLineEdit>(w1, QStringLiteral("Text1")), QStringLiteral("Chef1"));
    Form* w2 = find("hcmodcs2");
    ASSERT_NE(w2, nullptr);
    auto* text1 = child<QLineEdit>(w2, QStringLiteral("Text1"));
    auto* text2 = child<QLineEdit>(w2, QStringLiteral("Text2"));
    auto* ok = child<QPushButton>(w2, QStringLiteral("Btok"));
    // Enter in the first box goes to the confirmation, where Enter validates.
    text1->setFocus();
    typeEnter(text1, QStringLiteral("Neuf2"));
    // Enter in the first box only moves on: the OK button does not become the default and no
    // message appears.
    EXPECT_FALSE(ok->isDefault());
    EXPECT_TRUE(sui().messages.empty());
    typeEnter(text2, QStringLiteral("Neuf2 "));
    EXPECT_EQ(sui().quits, 1);
    QFile f(co.prog() + QStringLiteral("/CODGES.QRI"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    EXPECT_TRUE(content.endsWith("\r\n"));
    // Exactly one line: the old hash is not kept beside the new one.
    EXPECT_EQ(content.count('\n'), 1);
    EXPECT_FALSE(content.contains("Neuf2"));
    EXPECT_TRUE(passwords::verify(manager_password::readFirstLine(), QStringLiteral("Neuf2")));
    EXPECT_FALSE(passwords::verify(manager_password::readFirstLine(), QStringLiteral("Chef1")));
    EXPECT_TRUE(passwords::verify(ctx.mot_gestion, QStringLiteral("Neuf2")));
}

// The cases are a difference in case, both boxes empty, both blank, and an empty confirmation.
// Each is refused with the critical icon and the "Erreur" title, clears both boxes, and writes no
// file.
TEST_F(ManagerPassword, AnUnmatchedOrEmptyNewPasswordEmptiesBothBoxes)
{
    const std::pair<const char*, const char*> cases[] = {{"Neuf2", "neuf2"}, {"", ""}, {"  ", " "}, {"Neuf2", ""}};
    for (const auto& [nouveau, confirmation] : cases) {
        SCOPED_TRACE(std::string(nouveau) + "/" + confirmation);
        setUi(std::make_unique<ScriptedUi>());
        Form* w2 = WindowRegistry::instance().open(QStringLiteral("hcmodcs2"));
        auto* text1 = child<QLineEdit>(w2, QStringLiteral("Text1"));
        auto* text2 = child<QLineEdit>(w2, QStringLiteral("Text2"));
        text1->setText(QLatin1String(nouveau));
        text2->setText(QLatin1String(confirmation));
        // Validation here is done with the OK button instead of Enter.
        QTest::mouseClick(child<QPushButton>(w2, QStringLiteral("Btok")), Qt::LeftButton);
        ASSERT_EQ(sui().texts(), QStringList{QStringLiteral("Mot de passe incorrect")});
        EXPECT_EQ(sui().messages[0].icon, Icon::Critical);
        EXPECT_EQ(sui().messages[0].title, QStringLiteral("Erreur"));
        EXPECT_TRUE(text1->text().isEmpty());
        EXPECT_TRUE(text2->text().isEmpty());
        EXPECT_EQ(sui().quits, 0);
        EXPECT_FALSE(QFile::exists(co.prog() + QStringLiteral("/CODGES.QRI")));
        delete w2;
    }
}

// Cancel closes the new-password window once deferred deletes run, without ending the program. The
// old password still opens it afterwards.
TEST_F(ManagerPassword, CancelInTheNewPasswordKeepsTheOldOne)
{
    writeCodges(passwords::hash(QStringLiteral("Chef1")).toLatin1() + "\r\n");
    Form* w1 = open1();
    typeEnter(child<QLineEdit>(w1, QStringLiteral("Text1")), QStringLiteral("Chef1"));
    Form* w2 = find("hcmodcs2");
    child<QLineEdit>(w2, QStringLiteral("Text1"))->setText(QStringLiteral("Autre"));
    QTest::mouseClick(child<QPushButton>(w2, QStringLiteral("Btannuler")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(find("hcmodcs2"), nullptr);
    EXPECT_EQ(sui().quits, 0);
    w1 = open1();
    typeEnter(child<QLineEdit>(w1, QStringLiteral("Text1")), QStringLiteral("Chef1"));
    EXPECT_NE(find("hcmodcs2"), nullptr);
}

// When the scripted UI reports another running copy, opening the window shows one message and ends
// the program. The window is removed and no file is written.
TEST_F(ManagerPassword, ASecondCopyOfTheProgramEndsWithoutWriting)
{
    sui().otherInstance = true;
    Form* w2 = WindowRegistry::instance().open(QStringLiteral("hcmodcs2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(sui().texts(), QStringList{QStringLiteral("Ce programme est déjà lancé")});
    EXPECT_EQ(sui().messages[0].title, QStringLiteral("Applicatif Velno"));
    EXPECT_EQ(sui().quits, 1);
    EXPECT_EQ(find("hcmodcs2"), nullptr);
    (void)w2;
    EXPECT_FALSE(QFile::exists(co.prog() + QStringLiteral("/CODGES.QRI")));
}

TEST_F(ManagerPassword, AFileThatCannotBeWrittenGoesToTheErrorBoxAndTheProgramGoesOn)
{
    // Removes write permission from the program folder. If a probe file can still be created,
    // permissions are ignored for this user, so they are restored and the test is skipped.
    QFile::setPermissions(co.prog(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile f(co.prog() + QStringLiteral("/probe")); f.open(QIODevice::WriteOnly)) {
        QFile::setPermissions(co.prog(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    Form* w2 = WindowRegistry::instance().open(QStringLiteral("hcmodcs2"));
    child<QLineEdit>(w2, QStringLiteral("Text1"))->setText(QStringLiteral("Neuf2"));
    child<QLineEdit>(w2, QStringLiteral("Text2"))->setText(QStringLiteral("Neuf2"));
    QTest::mouseClick(child<QPushButton>(w2, QStringLiteral("Btok")), Qt::LeftButton);
    // Permissions are restored before any assertion, so a failing ASSERT cannot leave a read-only
    // folder behind for cleanup.
    QFile::setPermissions(co.prog(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The write failure becomes one error message. The program does not end and the window stays
    // open.
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().lastText().startsWith(QStringLiteral("L'erreur suivante s'est produite:")));
    EXPECT_EQ(sui().quits, 0);
    EXPECT_EQ(find("hcmodcs2"), w2);
}

// This fixture builds no company list, so both company items report that the list cannot be
// opened. They leave the data path, the file menu and the hidden grid as they were.
TEST_F(ServicePassword, WithoutACompanyListTheCompanyItemsSaySoAndChangeNothing)
{
    QD_compta* w = startOnPathFile();
    for (const char* item : {"mnu1_fic_soc", "mnu1_fic_mps"}) {
        setUi(std::make_unique<ScriptedUi>());
        w->menuAction(QLatin1String(item))->trigger();
        ASSERT_EQ(sui().messages.size(), 1u) << item;
        EXPECT_TRUE(sui().lastText().startsWith(QStringLiteral("La liste des sociétés societe.mdb ne peut pas être ouverte")));
        EXPECT_EQ(ctx.chemin_donnees, co.data());
        EXPECT_TRUE(w->menuAction(QStringLiteral("mnu1_fic"))->isEnabled());
        EXPECT_FALSE(shown(w, QStringLiteral("DBGrid1")));
        EXPECT_EQ(sui().quits, 0);
    }
}
