// The analytic codes window: one axis at a time, captioned with its label,
// following the axis chosen in the menu; the KX rebuild of axis 3.
#include "ledger/QD_anal.h"
#include "tests/ledger/LedgerTest.h"

using namespace ledgertest;

namespace {
// Fixture with four codes on axes 1 and 2: DUPONT sits on both axes and CH05 on axis 1 only, which
// the delete and uniqueness tests rely on. Labels are set for axes 1, 2, 3, 5 and 6.
struct Axes {
    Company c;
    // The profile defaults to ST; the KX tests pass KX to reach the rebuild button.
    explicit Axes(const QString& profile = QStringLiteral("ST")) : c(profile)
    {
        ctx.lib_ana1 = QStringLiteral("Salariés");
        ctx.lib_ana2 = QStringLiteral("Chantiers");
        ctx.lib_ana3 = QStringLiteral("Clients");
        ctx.lib_ana5 = QStringLiteral("Véhicules");
        ctx.lib_ana6 = QStringLiteral("Projets");
        c.analytic(QStringLiteral("1"), QStringLiteral("DUPONT"), QStringLiteral("Jean Dupont"));
        c.analytic(QStringLiteral("1"), QStringLiteral("CH05"), QStringLiteral("Chantier 5"));
        c.analytic(QStringLiteral("2"), QStringLiteral("CH01"), QStringLiteral("Chantier de Lyon"));
        c.analytic(QStringLiteral("2"), QStringLiteral("DUPONT"), QStringLiteral("Chantier Dupont"));
    }
    // Counts matching rows in stranalytique of the compta database, so 1 means the code is stored
    // on that axis and 0 means it is absent.
    int rows(const QString& axis, const QString& code) const
    {
        return count(c.compta(), QStringLiteral("SELECT count(*) FROM stranalytique WHERE ana_typ = ? AND ana_code = ?"),
                     {axis, code});
    }
    // The axis is read from ctx.axe_ana, so it must be set before open; opening again with another
    // axis switches an already open window.
    Form* openAxis(const QString& axis)
    {
        ctx.axe_ana = axis;
        return open("QD_anal");
    }
};
}

// Runs axes 5 and 6 on a fresh fixture each pass. The caption and the printed title must both show
// the label read back from ctx.
TEST(QD_anal, the_axis_label_captions_the_grid_and_the_printed_list)
{
    for (const QString& axis : {QStringLiteral("5"), QStringLiteral("6")}) {
        SCOPED_TRACE(axis.toStdString());
        // sui() outlives the loop, so messages left by an earlier pass are cleared first.
        sui().messages.clear();
        Axes a;
        // The fixture adds codes only on axes 1 and 2, so V1 is the single row expected in the
        // grid.
        a.c.analytic(axis, QStringLiteral("V1"), QStringLiteral("Code de l'axe"));
        Form* w = a.openAxis(axis);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Les Imputations Analytiques"));
        const QString label = ctx.lib_ana(axis.toInt());
        EXPECT_EQ(ctl<QLabel>(w, "DBGrid1_caption")->text(), label);
        EXPECT_EQ(column(w, "ana_code"), QStringList{"V1"});
        click(w, "cmdimp");
        RecordingPageWriter* job = sui().lastJob();
        ASSERT_NE(job, nullptr);
        EXPECT_TRUE(job->contains(QStringLiteral("Les ventilations analytiques - ") + label));
        EXPECT_EQ(job->find(QStringLiteral("V1"))->x, 100);
        EXPECT_EQ(job->find(QStringLiteral("Code de l'axe"))->x, 1300);
        EXPECT_TRUE(job->contains(QStringLiteral("Code Analytique")));
        EXPECT_TRUE(job->contains(QStringLiteral("Intitulé de la ventilation")));
        // Closing and settling removes this window before the next pass opens the form again.
        w->close();
        settle();
    }
}

// Each case types a code and a label on axis 2, then saves. The expected results show that lower
// case is raised, leading blanks are kept, and a code is compared within its own axis only.
TEST(QD_anal, codes_are_upper_case_and_unique_within_their_axis)
{
    struct Case {
        QString typed, label, stored, message;
    };
    // The expected messages keep their leading space as the window shows it.
    const Case cases[] = {
        {"ch02", "Chantier de Nice", "CH02", ""},
        {"  ab", "Avec blancs", "  AB", ""},
        {"ch05", "Chantier 5", "CH05", ""},        // exists on axis 1 only
        {"ch01", "Doublon", "", "Ce code existe déjà"},
        {"", "Sans code", "", " Code obligatoire"},
        {"CH09", "", "", " Libellé obligatoire"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        sui().messages.clear();
        Axes a;
        Form* w = a.openAxis(QStringLiteral("2"));
        click(w, "cmdajout");
        type(w, "txtana_code", k.typed);
        type(w, "txtana_lib", k.label);
        click(w, "cmdok");
        if (k.message.isEmpty()) {
            EXPECT_TRUE(sui().messages.empty());
            EXPECT_EQ(a.rows(QStringLiteral("2"), k.stored), 1);
        } else {
            EXPECT_EQ(sui().texts(), QStringList{k.message});
        }
        // The fixture holds 4 rows, so an accepted code makes 5 and a refused one leaves 4.
        EXPECT_EQ(count(a.c.compta(), QStringLiteral("SELECT count(*) FROM stranalytique")),
                  k.message.isEmpty() ? 5 : 4);
        w->close();
        settle();
    }
}

// The code is raised to upper case as soon as the box is left, not only when it is saved.
TEST(QD_anal, code_box_turns_to_upper_case_when_left)
{
    Axes a;
    Form* w = a.openAxis(QStringLiteral("1"));
    click(w, "cmdajout");
    type(w, "txtana_code", QStringLiteral("martin"));
    leave(ctl(w, "txtana_code"));
    EXPECT_EQ(ctl(w, "txtana_code")->text(), QStringLiteral("MARTIN"));
}

// DUPONT exists on axes 1 and 2, so this test checks that the delete is limited to the window's
// axis.
TEST(QD_anal, delete_removes_the_code_of_the_window_axis_only)
{
    Axes a;
    Form* w = a.openAxis(QStringLiteral("2"));
    // Rows come in code order, so row 1 is DUPONT.
    ASSERT_EQ(column(w, "ana_code"), (QStringList{"CH01", "DUPONT"}));
    grid(w)->setCurrentRow(1);
    // A Yes answer is queued ahead of the confirmation question, whose text names the code.
    sui().answers.push_back(Answer::Yes);
    click(w, "cmdsupprime");
    EXPECT_EQ(sui().lastText(), QStringLiteral("Etes-vous sûr de vouloir supprimer la ventilation DUPONT? "));
    EXPECT_EQ(a.rows(QStringLiteral("2"), QStringLiteral("DUPONT")), 0);
    EXPECT_EQ(a.rows(QStringLiteral("1"), QStringLiteral("DUPONT")), 1);
}

// The window is left in add mode on axis 1, then reopened on axis 2.
TEST(QD_anal, choosing_another_axis_in_the_menu_shows_that_axis)
{
    Axes a;
    Form* w = a.openAxis(QStringLiteral("1"));
    EXPECT_EQ(column(w, "ana_code"), (QStringList{"CH05", "DUPONT"}));
    click(w, "cmdajout");
    // The registry returns the same window. It reloads the grid and caption for axis 2 and leaves
    // edit mode.
    Form* again = a.openAxis(QStringLiteral("2"));
    EXPECT_EQ(again, w);
    EXPECT_EQ(ctl<QLabel>(w, "DBGrid1_caption")->text(), QStringLiteral("Chantiers"));
    EXPECT_EQ(column(w, "ana_code"), (QStringList{"CH01", "DUPONT"}));
    EXPECT_FALSE(editing(w));

    // A code added now goes to the new axis.
    click(w, "cmdajout");
    type(w, "txtana_code", QStringLiteral("CH03"));
    type(w, "txtana_lib", QStringLiteral("Chantier de Brest"));
    click(w, "cmdok");
    EXPECT_EQ(a.rows(QStringLiteral("2"), QStringLiteral("CH03")), 1);
    EXPECT_EQ(a.rows(QStringLiteral("1"), QStringLiteral("CH03")), 0);

    // Shown again on the same axis: search and mode as they were.
    type(w, "selcode", QStringLiteral("D"));
    // Reopening on the same axis keeps the typed search text.
    a.openAxis(QStringLiteral("2"));
    EXPECT_EQ(ctl(w, "selcode")->text(), QStringLiteral("D"));
}

// The rebuild button is shown only for the KX profile on axis 3; each other case changes just one
// of the two.
TEST(QD_anal, rebuild_button_only_for_kx_on_axis_3)
{
    struct Case {
        QString profile, axis;
        bool shown;
    };
    const Case cases[] = {{"KX", "3", true}, {"KX", "2", false}, {"ST", "3", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE((k.profile + " " + k.axis).toStdString());
        sui().messages.clear();
        Axes a(k.profile);
        Form* w = a.openAxis(k.axis);
        EXPECT_EQ(ctl<QPushButton>(w, "cmdtarquin")->isVisibleTo(w), k.shown);
        w->close();
        settle();
    }
}

// Customers in talvero replace the whole axis 3 list, but only after a Yes answer.
TEST(QD_anal, kx_rebuild_turns_customers_below_780000_into_axis_3_codes)
{
    Axes a(QStringLiteral("KX"));
    a.c.analytic(QStringLiteral("3"), QStringLiteral("OLD"), QStringLiteral("Ancien"));
    const Database t = a.c.talvero();
    const auto customer = [&](const char* code, const char* name, const char* town) {
        t.execute(QStringLiteral("INSERT INTO strclient (clt_cod, clt_nom, clt_vil) VALUES (?, ?, ?)"),
                  {QString::fromUtf8(code), QString::fromUtf8(name), QString::fromUtf8(town)});
    };
    // Padded name and town show the trimming done before the label is built.
    customer("000120", "  BRASSERIE DU NORD ", " LILLE ");
    customer("000121", "ETABLISSEMENTS MARTIN ET FILS", "VILLENEUVE D'ASCQ");
    customer("780000", "FUEL SERVICE", "ARRAS");
    customer("990001", "BRASSEUR", "DOUAI");
    Form* w = a.openAxis(QStringLiteral("3"));

    // A No answer leaves the existing list, OLD included, in place.
    sui().answers.push_back(Answer::No);
    click(w, "cmdtarquin");
    EXPECT_EQ(a.rows(QStringLiteral("3"), QStringLiteral("OLD")), 1);

    sui().answers.push_back(Answer::Yes);
    click(w, "cmdtarquin");
    EXPECT_EQ(sui().lastText(),
              QStringLiteral("Etes-vous sûr de vouloir supprimer la liste actuelle et la regénérer entièrement ? "));
    EXPECT_EQ(a.rows(QStringLiteral("3"), QStringLiteral("OLD")), 0);
    // 000120 and 000121 qualify; 780000 is not below the bound and 990001 is above it.
    EXPECT_EQ(count(a.c.compta(), QStringLiteral("SELECT count(*) FROM stranalytique WHERE ana_typ = '3'")), 2);
    const auto label = [&](const char* code) {
        return a.c.compta()
            .scalar(QStringLiteral("SELECT ana_lib FROM stranalytique WHERE ana_typ = '3' AND ana_code = ?"),
                    {QString::fromLatin1(code)})
            .toString();
    };
    EXPECT_EQ(label("000120"), QStringLiteral("BRASSERIE DU NORD # LILLE"));
    // "ETABLISSEMENTS MARTIN ET FILS" has 29 characters, so the cut at 30 keeps only the space
    // before " # VILLENEUVE D'ASCQ".
    EXPECT_EQ(label("000121"), QStringLiteral("ETABLISSEMENTS MARTIN ET FILS "));   // cut at 30
    // Other axes untouched.
    EXPECT_EQ(a.rows(QStringLiteral("1"), QStringLiteral("DUPONT")), 1);
}
