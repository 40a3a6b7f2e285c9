// The account picker round trip: an entry window asks QD_plan for an account
// and is always shown again with the account handed back, or nothing.
#include "common/ui/AccountPicker.h"
#include "ledger/QD_plan.h"
#include "tests/ledger/LedgerTest.h"
#include <QFile>

using namespace ledgertest;

namespace {
// Stands for an entry window: asks for an account and records the answer.
class Caller : public Form {
public:
    // With delete-on-close off, hiding or closing by the picker flow never destroys this stack
    // object. Showing it at construction lets tests see it hidden while QD_plan is open and shown
    // again afterwards.
    Caller()
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        show();
    }
    void ask(const QString& requested)
    {
        // The callback records every answer and whether the window was already visible at that
        // moment, so the tests can require it to be shown before being answered.
        account_picker::request(this, requested, [this](const QString& a) {
            answers << a;
            visibleWhenAnswered = isVisible();
        });
    }
    QStringList answers;
    bool visibleWhenAnswered = false;
};

// Fixture: a chart holding only 512000000, plus one caller window.
struct Picker {
    Company c;
    Caller caller;
    Picker() { c.account(QStringLiteral("512000000"), QStringLiteral("Banque")); }
    // Returns the registered QD_plan window, or nullptr once it has gone.
    Form* plan() const { return WindowRegistry::instance().find(QStringLiteral("QD_plan")); }
    int rows(const QString& cpt) const
    {
        return count(c.compta(), QStringLiteral("SELECT count(*) FROM strplan WHERE cpt_aff = ?"), {cpt});
    }
    // QD_plan gone and the caller shown again with exactly one answer.
    void expectReturned(const QString& account)
    {
        // settle() runs first, so a deferred close of QD_plan has finished before plan() is
        // checked.
        settle();
        EXPECT_EQ(plan(), nullptr);
        EXPECT_TRUE(caller.isVisible());
        EXPECT_TRUE(caller.visibleWhenAnswered);
        EXPECT_EQ(caller.answers, QStringList{account});
        // The shared requested number ends equal to the handed-back value, and both account-mode
        // flags and pending() are cleared.
        EXPECT_EQ(ctx.cpt_demande, account);
        EXPECT_FALSE(ctx.mode_ajout_cpt);
        EXPECT_FALSE(ctx.mode_modif_cpt);
        EXPECT_FALSE(account_picker::pending());
    }
};
}

TEST(AccountPicker, created_account_is_handed_back)
{
    Picker p;
    // A number absent from the chart opens QD_plan in add mode with the number preset, and the
    // caller is hidden meanwhile.
    p.caller.ask(QStringLiteral("625100000"));
    Form* w = p.plan();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(p.caller.isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(editing(w));
    EXPECT_TRUE(ctl(w, "txtcpt_aff")->isEnabled());
    EXPECT_EQ(ctl(w, "txtcpt_aff")->text(), QStringLiteral("625100000"));
    EXPECT_TRUE(ctl(w, "txtcpt_lib")->text().isEmpty());
    EXPECT_TRUE(ctx.mode_ajout_cpt);
    EXPECT_EQ(column(w, "cpt_aff"), QStringList{"512000000"});   // the whole chart listed

    // The user replaces the number: 6252 is padded to 625200000. That number, not the requested
    // one, is written and handed back.
    type(w, "txtcpt_aff", QStringLiteral("6252"));
    type(w, "txtcpt_lib", QStringLiteral("Voyages"));
    click(w, "cmdok");
    p.expectReturned(QStringLiteral("625200000"));
    EXPECT_EQ(p.rows(QStringLiteral("625200000")), 1);
    EXPECT_EQ(p.rows(QStringLiteral("625100000")), 0);
}

TEST(AccountPicker, an_empty_label_keeps_the_picker_open)
{
    Picker p;
    p.caller.ask(QStringLiteral("625100000"));
    Form* w = p.plan();
    // An empty label is refused while the request stays pending, so the caller remains hidden and
    // unanswered.
    click(w, "cmdok");
    EXPECT_EQ(sui().lastText(), QStringLiteral(" Libellé obligatoire"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(p.caller.isVisible());
    EXPECT_TRUE(account_picker::pending());
    EXPECT_TRUE(p.caller.answers.isEmpty());
}

TEST(AccountPicker, left_without_saving_hands_back_nothing_or_the_existing_account)
{
    struct Case {
        const char* how;
        QString requested, handedBack;
    };
    // Three exits without saving, each tried with an absent number (empty answer) and an existing
    // one (handed back unchanged).
    const Case cases[] = {
        {"cmdannule", "625100000", ""},
        {"cmdquitte", "625100000", ""},
        {"close box", "625100000", ""},
        {"cmdannule", "512000000", "512000000"},
        {"cmdquitte", "512000000", "512000000"},
        {"close box", "512000000", "512000000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.how) + " " + k.requested.toStdString());
        sui().messages.clear();
        Picker p;
        p.caller.ask(k.requested);
        Form* w = p.plan();
        ASSERT_NE(w, nullptr);
        // The typed label must not reach the table: the chart keeps its single row.
        type(w, "txtcpt_lib", QStringLiteral("Ne sera pas écrit"));
        if (QLatin1String(k.how) == QLatin1String("close box"))
            w->close();
        else
            click(w, k.how);
        p.expectReturned(k.handedBack);
        EXPECT_EQ(count(p.c.compta(), QStringLiteral("SELECT count(*) FROM strplan")), 1);
        EXPECT_TRUE(sui().messages.empty());
    }
}

TEST(AccountPicker, an_existing_requested_account_is_refused_then_handed_back)
{
    Picker p;
    // Saving an existing number in add mode shows the refusal and then hands that number back; its
    // label stays "Banque".
    p.caller.ask(QStringLiteral("512000000"));
    Form* w = p.plan();
    type(w, "txtcpt_lib", QStringLiteral("Autre libellé"));
    click(w, "cmdok");
    EXPECT_EQ(sui().lastText(), QStringLiteral("Ce code existe déjà"));
    p.expectReturned(QStringLiteral("512000000"));
    EXPECT_EQ(p.c.compta().scalar(QStringLiteral("SELECT cpt_lib FROM strplan")).toString(), QStringLiteral("Banque"));
}

TEST(AccountPicker, creation_item_presets_nine_zeros)
{
    Picker p;
    // Nine zeros preset the box; typing 4011 then saves and hands back 401100000.
    p.caller.ask(QStringLiteral("000000000"));
    Form* w = p.plan();
    EXPECT_EQ(ctl(w, "txtcpt_aff")->text(), QStringLiteral("000000000"));
    type(w, "txtcpt_aff", QStringLiteral("4011"));
    type(w, "txtcpt_lib", QStringLiteral("Fournisseurs divers"));
    click(w, "cmdok");
    p.expectReturned(QStringLiteral("401100000"));
}

TEST(AccountPicker, an_empty_request_opens_the_list_and_quit_shows_the_caller_again)
{
    Picker p;
    // An empty request opens the list instead of the edit frame, and add mode is off.
    p.caller.ask(QString());
    Form* w = p.plan();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(editing(w));
    EXPECT_FALSE(ctx.mode_ajout_cpt);

    // Cancel only goes back to the list; the caller keeps waiting.
    click(w, "cmdajout");
    // Cancelling an add only returns to the list; the request is still pending.
    click(w, "cmdannule");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(p.caller.isVisible());

    click(w, "cmdquitte");
    p.expectReturned(QString());
}

TEST(AccountPicker, a_row_click_in_picker_mode_rewrites_and_hands_back_the_requested_number)
{
    Picker p;
    p.c.account(QStringLiteral("606000000"), QStringLiteral("Fournitures"));
    p.caller.ask(QStringLiteral("512000000"));
    Form* w = p.plan();
    // In picker mode a row click enters modify mode; saving rewrites the label and hands back
    // 512000000.
    clickRow(w, 0);   // 512000000
    EXPECT_TRUE(ctx.mode_modif_cpt);
    type(w, "txtcpt_lib", QStringLiteral("Banque Postale"));
    click(w, "cmdok");
    p.expectReturned(QStringLiteral("512000000"));
    EXPECT_EQ(p.c.compta().scalar(QStringLiteral("SELECT cpt_lib FROM strplan WHERE cpt_aff = '512000000'")).toString(),
              QStringLiteral("Banque Postale"));
}

TEST(AccountPicker, plan_already_open_from_the_menu_is_shown_as_it_is_and_then_answers)
{
    Picker p;
    // A menu-opened window is reused as it is: the same window, still its list, with search "5"
    // kept. Only cmdajout presets the requested number.
    Form* w = open("QD_plan");
    type(w, "selaff", QStringLiteral("5"));
    p.caller.ask(QStringLiteral("625100000"));
    EXPECT_EQ(p.plan(), w);
    EXPECT_FALSE(editing(w));                                   // still its list
    EXPECT_EQ(ctl(w, "selaff")->text(), QStringLiteral("5"));   // search kept
    click(w, "cmdajout");
    EXPECT_EQ(ctl(w, "txtcpt_aff")->text(), QStringLiteral("625100000"));
    type(w, "txtcpt_lib", QStringLiteral("Voyages"));
    click(w, "cmdok");
    p.expectReturned(QStringLiteral("625100000"));
}

TEST(AccountPicker, only_the_window_that_asked_is_shown_again)
{
    Picker p;
    // The second caller stays hidden and unanswered; only the asking window is shown again.
    Caller other;   // a second entry window of the same kind
    other.hide();
    p.caller.ask(QStringLiteral("625100000"));
    click(p.plan(), "cmdquitte");
    p.expectReturned(QString());
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(other.answers.isEmpty());
}

TEST(AccountPicker, menu_opening_without_request_hands_nothing_back)
{
    Picker p;
    // Opened from the menu, nothing is pending: cancel stays in the window, and quit closes it
    // without answering anyone.
    Form* w = open("QD_plan");
    EXPECT_FALSE(account_picker::pending());
    click(w, "cmdannule");
    EXPECT_TRUE(w->isVisible());   // cancel without request stays in the window
    click(w, "cmdquitte");
    settle();
    EXPECT_EQ(p.plan(), nullptr);
    EXPECT_TRUE(p.caller.answers.isEmpty());
}

TEST(AccountPicker, a_second_request_answers_the_first_window_before_waiting)
{
    Picker p;
    Caller second;
    p.caller.ask(QStringLiteral("625100000"));
    Form* w = p.plan();
    // A second request answers the first caller with an empty string and shows it. The add under
    // way takes 626000000, which goes to the second caller after the save, while the first keeps
    // its single answer.
    second.ask(QStringLiteral("626000000"));
    EXPECT_TRUE(p.caller.isVisible());
    EXPECT_EQ(p.caller.answers, QStringList{QString()});
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(p.plan(), w);
    EXPECT_EQ(ctl(w, "txtcpt_aff")->text(), QStringLiteral("626000000"));   // the add under way takes it
    type(w, "txtcpt_lib", QStringLiteral("Frais postaux"));
    click(w, "cmdok");
    settle();
    EXPECT_EQ(second.answers, QStringList{"626000000"});
    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(p.caller.answers.size(), 1);
}

TEST(AccountPicker, a_chart_that_cannot_be_opened_still_gives_control_back)
{
    Picker p;
    // Removing compta.mdb makes the load fail with one error box containing 3024. The window still
    // opens, and closing it returns control with an empty answer.
    QFile::remove(p.c.data() + QStringLiteral("compta.mdb"));
    p.caller.ask(QStringLiteral("625100000"));
    ASSERT_EQ(sui().messages.size(), 1u);   // the common error box of the load
    EXPECT_TRUE(sui().lastText().contains(QStringLiteral("3024")));
    Form* w = p.plan();
    ASSERT_NE(w, nullptr);
    w->close();
    p.expectReturned(QString());
}
