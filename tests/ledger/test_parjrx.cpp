// The journals window: code rules, the treasury journal's class-5 account,
// the section, the window's own mode, and the printed list.
#include "ledger/QD_parjrx.h"
#include "tests/ledger/LedgerTest.h"

using namespace ledgertest;

namespace {
// Fixture with three accounts and two journals. Only 512000000 and 530000000 start with 5;
// 411000000 does not. Journal 01 is type V with no counterpart, and journal 10 is type T tied to
// 512000000, so every test starts from exactly two journal rows.
struct Journals {
    Company c;
    Journals()
    {
        c.account(QStringLiteral("411000000"), QStringLiteral("Clients"));
        c.account(QStringLiteral("512000000"), QStringLiteral("Banque"));
        c.account(QStringLiteral("530000000"), QStringLiteral("Caisse"));
        c.journal(QStringLiteral("01"), QStringLiteral("Ventes"), QStringLiteral("V"));
        c.journal(QStringLiteral("10"), QStringLiteral("Banque"), QStringLiteral("T"), QStringLiteral("512000000"));
    }
    // Counts every row of strparjrx, so any refused save must leave it at the fixture's 2.
    int rows() const { return count(c.compta(), QStringLiteral("SELECT count(*) FROM strparjrx")); }
    // The column name f is pasted into the SQL text and only num is bound as a parameter, so
    // callers must pass a real column name.
    QString field(const QString& num, const QString& f) const
    {
        return c.compta().scalar(QStringLiteral("SELECT %1 FROM strparjrx WHERE jrx_num = ?").arg(f), {num}).toString();
    }
};

// Clicks radio button Option2_<index>. The tests rely on 0 saving type V, 1 saving A, 2 (treasury,
// the default) saving T and 3 saving O.
void chooseKind(QWidget* w, int index)
{
    // The QByteArray from toLatin1() lives until the end of this full expression, so the char
    // pointer stays valid for the lookup.
    ctl<QRadioButton>(w, QStringLiteral("Option2_%1").arg(index).toLatin1().constData())->click();
}

// Selects the item whose text matches exactly; any other text is typed into the editable combo
// instead. This lets cases feed an unlisted number, a partial number such as 512, or an empty
// string.
void chooseAccount(QWidget* w, const QString& text)
{
    auto* combo = ctl<QComboBox>(w, "Combo1");
    const int i = combo->findText(text, Qt::MatchExactly);
    if (i >= 0)
        combo->setCurrentIndex(i);
    else
        combo->setEditText(text);
}
}

TEST(QD_parjrx, bad_input_gets_its_message_and_writes_nothing)
{
    // One entry the save must refuse with exactly one message. kind is the Option2 index, and
    // account is used only when kind is 2.
    struct Case {
        QString code, label;
        int kind;
        QString account;   // chosen or typed in Combo1 for kind 2
        QString message;
    };
    // The cases cover a code shorter than two characters or blank, an empty label, a treasury
    // journal with the placeholder or no account, an unknown number, a number outside class 5, the
    // partial 512 (not widened to 512000000), and the already used code 01.
    const Case cases[] = {
        {"1", "Achats", 1, "", " Code obligatoire - 2 caracteres"},
        {"  ", "Achats", 1, "", " Code obligatoire - 2 caracteres"},
        {"02", "", 1, "", " Libellé obligatoire"},
        {"11", "Banque 2", 2, "Sélectionner un compte", "Vous devez sélectionner un N° Compte"},
        {"11", "Banque 2", 2, "", "Vous devez sélectionner un N° Compte"},
        {"11", "Banque 2", 2, "512999999", "Le compte 512999999 n'existe pas en classe 5 du plan comptable"},
        {"11", "Banque 2", 2, "411000000", "Le compte 411000000 n'existe pas en classe 5 du plan comptable"},
        {"11", "Banque 2", 2, "512", "Le compte 512 n'existe pas en classe 5 du plan comptable"},
        {"01", "Ventes bis", 0, "", "Ce code existe déjà"},
    };
    // Each case clears the messages and builds its own fixture and window, so one refusal cannot
    // leak state or messages into the next.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code.toStdString() + " " + k.account.toStdString());
        sui().messages.clear();
        Journals j;
        Form* w = open("QD_parjrx");
        click(w, "cmdajout");
        type(w, "txtjrx_num", k.code);
        type(w, "txtjrx_lib", k.label);
        chooseKind(w, k.kind);
        if (k.kind == 2)
            chooseAccount(w, k.account);
        click(w, "cmdok");
        // Requires exactly one message equal to the expected text; on failure all texts are
        // printed joined by '|'.
        EXPECT_EQ(sui().texts(), QStringList{k.message}) << sui().texts().join(QLatin1Char('|')).toStdString();
        // The count staying at 2 and 01 keeping its label show that no case inserts or overwrites,
        // including the duplicate code 01.
        EXPECT_EQ(j.rows(), 2);
        EXPECT_EQ(j.field(QStringLiteral("01"), QStringLiteral("jrx_lib")), QStringLiteral("Ventes"));
        w->close();
        settle();
    }
}

// Checks that the length rule fires on leaving the code box, before any save, and that the single
// letter is shown upper-cased.
TEST(QD_parjrx, a_short_code_is_reported_when_the_box_is_left)
{
    Journals j;
    Form* w = open("QD_parjrx");
    click(w, "cmdajout");
    type(w, "txtjrx_num", QStringLiteral("a"));
    leave(ctl(w, "txtjrx_num"));
    EXPECT_EQ(sui().texts(), QStringList{" Code obligatoire - 2 caracteres"});
    EXPECT_EQ(ctl(w, "txtjrx_num")->text(), QStringLiteral("A"));
}

TEST(QD_parjrx, codes_and_sections_are_saved_in_upper_case)
{
    Journals j;
    Form* w = open("QD_parjrx");
    click(w, "cmdajout");
    // A new journal starts as Trésorerie with the account combo visible; choosing kind 3 hides the
    // combo.
    EXPECT_TRUE(ctl<QRadioButton>(w, "Option2_2")->isChecked());   // "Trésorerie" by default
    EXPECT_TRUE(ctl<QComboBox>(w, "Combo1")->isVisibleTo(w));
    type(w, "txtjrx_num", QStringLiteral("bp"));
    type(w, "txtjrx_lib", QStringLiteral("Prévisionnel"));
    chooseKind(w, 3);
    EXPECT_FALSE(ctl<QComboBox>(w, "Combo1")->isVisibleTo(w));
    type(w, "txtjrx_sect", QStringLiteral("bp"));
    click(w, "cmdok");
    EXPECT_TRUE(sui().messages.empty());
    // Looking up "BP" after typing "bp" proves the code is stored upper-cased. Kind 3 is saved as
    // O, the section is upper-cased, and there is no counterpart account (read back as an empty
    // QString).
    EXPECT_EQ(j.field(QStringLiteral("BP"), QStringLiteral("jrx_num")), QStringLiteral("BP"));
    EXPECT_EQ(j.field(QStringLiteral("BP"), QStringLiteral("jrx_typ")), QStringLiteral("O"));
    EXPECT_EQ(j.field(QStringLiteral("BP"), QStringLiteral("jrx_sect")), QStringLiteral("BP"));
    EXPECT_EQ(j.field(QStringLiteral("BP"), QStringLiteral("jrx_aff")), QString());
}

TEST(QD_parjrx, treasury_journal_takes_its_class5_account)
{
    Journals j;
    Form* w = open("QD_parjrx");
    click(w, "cmdajout");
    auto* combo = ctl<QComboBox>(w, "Combo1");
    // "Sélectionner un compte" then the class-5 accounts only.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Sélectionner un compte"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("512000000- Banque"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("530000000- Caisse"));
    type(w, "txtjrx_num", QStringLiteral("53"));
    type(w, "txtjrx_lib", QStringLiteral("Caisse"));
    // Index 2 is "530000000- Caisse". Leaving the combo copies only the number into txtjrx_aff,
    // and that number is what the save writes.
    combo->setCurrentIndex(2);
    leave(combo);
    EXPECT_EQ(ctl(w, "txtjrx_aff")->text(), QStringLiteral("530000000"));
    click(w, "cmdok");
    EXPECT_EQ(j.field(QStringLiteral("53"), QStringLiteral("jrx_aff")), QStringLiteral("530000000"));
    EXPECT_EQ(j.field(QStringLiteral("53"), QStringLiteral("jrx_typ")), QStringLiteral("T"));

    // An account of the chart typed instead of chosen is taken too.
    click(w, "cmdajout");
    type(w, "txtjrx_num", QStringLiteral("54"));
    type(w, "txtjrx_lib", QStringLiteral("Caisse 2"));
    // This text is not a list item, yet the save succeeds and stores 512000000, the number at its
    // start.
    combo->setEditText(QStringLiteral("512000000 banque"));
    click(w, "cmdok");
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_EQ(j.field(QStringLiteral("54"), QStringLiteral("jrx_aff")), QStringLiteral("512000000"));
}

TEST(QD_parjrx, modify_shows_the_account_and_another_kind_erases_it)
{
    Journals j;
    Form* w = open("QD_parjrx");
    // Opening a row enters modify mode. The code box is disabled so the key cannot change, and the
    // stored kind and account are restored.
    clickRow(w, 1);   // journal 10
    EXPECT_FALSE(ctl(w, "txtjrx_num")->isEnabled());
    EXPECT_TRUE(ctl<QRadioButton>(w, "Option2_2")->isChecked());
    EXPECT_EQ(ctl<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("512000000- Banque"));
    click(w, "cmdannule");

    // The account has left the chart: the list asks for one again.
    j.c.compta().execute(QStringLiteral("DELETE FROM strplan WHERE cpt_aff = '512000000'"));
    clickRow(w, 1);
    // The stored account is no longer in the chart, so the combo falls back to the placeholder and
    // a treasury save is refused.
    EXPECT_EQ(ctl<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("Sélectionner un compte"));
    click(w, "cmdok");
    EXPECT_EQ(sui().lastText(), QStringLiteral("Vous devez sélectionner un N° Compte"));

    // Changing to sales and saving erases the counterpart account.
    chooseKind(w, 0);
    click(w, "cmdok");
    // Switching journal 10 to kind 0 saves type V and clears its counterpart to an empty value.
    EXPECT_EQ(j.field(QStringLiteral("10"), QStringLiteral("jrx_typ")), QStringLiteral("V"));
    EXPECT_EQ(j.field(QStringLiteral("10"), QStringLiteral("jrx_aff")), QString());
}

// An empty company has no account starting with 5, so the combo holds only the placeholder item.
TEST(QD_parjrx, no_class5_account_leaves_only_the_selection_item)
{
    Company c;
    Form* w = open("QD_parjrx");
    click(w, "cmdajout");
    EXPECT_EQ(ctl<QComboBox>(w, "Combo1")->count(), 1);
}

// ctx.mode_ajout and ctx.mode_modif are shared with other list windows; this test checks that
// QD_parjrx saves by its own remembered mode.
TEST(QD_parjrx, the_window_acts_on_its_own_mode_not_the_shared_pair)
{
    Journals j;
    Form* w = open("QD_parjrx");
    click(w, "cmdajout");
    // cmdajout also sets the shared flag, which the next lines flip behind the window's back.
    EXPECT_TRUE(ctx.mode_ajout);
    // Another list window sets the shared pair meanwhile.
    ctx.mode_ajout = false;
    // Even with the pair saying modify, the save inserts 02 as a new purchase journal (type A)
    // without any message.
    ctx.mode_modif = true;
    type(w, "txtjrx_num", QStringLiteral("02"));
    type(w, "txtjrx_lib", QStringLiteral("Achats"));
    chooseKind(w, 1);
    click(w, "cmdok");
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_EQ(j.field(QStringLiteral("02"), QStringLiteral("jrx_typ")), QStringLiteral("A"));

    // Modify mode chosen here: another window switching the pair to add does not refuse it.
    clickRow(w, 0);
    // Row 0 (journal 01) was opened for modification. With the pair saying add, the save still
    // updates 01 instead of refusing the code as existing.
    ctx.mode_ajout = true;
    ctx.mode_modif = false;
    type(w, "txtjrx_lib", QStringLiteral("Ventes France"));
    click(w, "cmdok");
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_EQ(j.field(QStringLiteral("01"), QStringLiteral("jrx_lib")), QStringLiteral("Ventes France"));
}

TEST(QD_parjrx, search_by_code_label_account_and_kind)
{
    Journals j;
    // Adds purchase journal 02 so that each filter below has rows to exclude.
    j.c.journal(QStringLiteral("02"), QStringLiteral("Achats"), QStringLiteral("A"));
    Form* w = open("QD_parjrx");
    EXPECT_EQ(ctl<QLabel>(w, "DBGrid1_caption")->text(), QStringLiteral("LES JOURNAUX COMPTABLES"));
    // Code search lists codes from the typed one onward: 01 is dropped, and both 02 and 10 remain.
    type(w, "selnum", QStringLiteral("02"));
    EXPECT_EQ(column(w, "jrx_num"), (QStringList{"02", "10"}));
    ctl(w, "selnum")->clear();
    // Only journal 10 has an account beginning with 512; 01 and 02 have none.
    type(w, "selaff", QStringLiteral("512"));
    EXPECT_EQ(column(w, "jrx_num"), QStringList{"10"});
    ctl(w, "selaff")->clear();
    // Label search ignores case: "ach" finds "Achats".
    type(w, "sellib", QStringLiteral("ach"));
    EXPECT_EQ(column(w, "jrx_num"), QStringList{"02"});
    ctl(w, "sellib")->clear();
    // Each box is cleared before the next filter so only one applies. Option1_1 keeps the sales
    // journal 01 alone.
    ctl<QRadioButton>(w, "Option1_1")->click();   // "Vente"
    EXPECT_EQ(column(w, "jrx_num"), QStringList{"01"});
}

TEST(QD_parjrx, printed_list_names_the_counterpart_account)
{
    Journals j;
    // Journal 11 points to 512900000, which is absent from the chart, so the print falls back to
    // "Compte Inconnu".
    j.c.journal(QStringLiteral("11"), QStringLiteral("Banque fermée"), QStringLiteral("T"), QStringLiteral("512900000"));
    Form* w = open("QD_parjrx");
    click(w, "cmdimp");
    RecordingPageWriter* job = sui().lastJob();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->pageCount(), 1);
    for (const char* t : {"LES JOURNAUX COMPTABLES", "Code", "Intitulé du Journal", "Type", "N° Compte de contrepartie"})
        EXPECT_TRUE(job->contains(QString::fromUtf8(t))) << t;
    const auto* bank = job->find(QStringLiteral("512000000 - Banque"));
    ASSERT_NE(bank, nullptr);
    // Journal 10 is the second printed row; its account text sits in the account column at x 7600
    // and at y 1900.
    EXPECT_EQ(bank->x, 7600);
    EXPECT_EQ(bank->y, 1900);
    EXPECT_TRUE(job->contains(QStringLiteral("512900000 - Compte Inconnu")));
    // Column x positions are code 100, label 1300, type 7200 and account 7600.
    EXPECT_EQ(job->find(QStringLiteral("01"))->x, 100);
    EXPECT_EQ(job->find(QStringLiteral("Ventes"))->x, 1300);
    EXPECT_EQ(job->find(QStringLiteral("V"))->x, 7200);
    // Vertical column rules of the body frame.
    int rules = 0;
    // Counts vertical non-box strokes at 1100, 7000 and 7500, which fall just before the label,
    // type and account columns.
    for (const auto& s : job->strokes())
        if (!s.isBox && s.x1 == s.x2 && (s.x1 == 1100 || s.x1 == 7000 || s.x1 == 7500))
            ++rules;
    // Exactly three means one rule per column boundary, with no duplicates.
    EXPECT_EQ(rules, 3);
}

TEST(QD_parjrx, delete_asks_and_removes_the_journal)
{
    Journals j;
    Form* w = open("QD_parjrx");
    // Row 1 is journal 10; the queued Yes answers the confirmation question.
    grid(w)->setCurrentRow(1);
    sui().answers.push_back(Answer::Yes);
    click(w, "cmdsupprime");
    // The question ends with the code followed by "? ".
    EXPECT_EQ(sui().lastText(), QStringLiteral("Etes-vous sûr de vouloir supprimer le journal : 10? "));
    // Both the table and the grid drop to journal 01 alone.
    EXPECT_EQ(j.rows(), 1);
    EXPECT_EQ(column(w, "jrx_num"), QStringList{"01"});
}
