// The chart of accounts window: number normalisation, refusals, modify,
// search, re-sort, delete and the printed list.
#include "ledger/QD_plan.h"
#include "tests/ledger/LedgerTest.h"

using namespace ledgertest;

namespace {
// Fixture of five accounts. 512100000 is the only one saved with print mode G, and its label is
// lower case.
struct Chart {
    Company c;
    Chart()
    {
        c.account(QStringLiteral("401000000"), QStringLiteral("Fournisseurs"));
        c.account(QStringLiteral("411000000"), QStringLiteral("Clients"));
        c.account(QStringLiteral("512000000"), QStringLiteral("Banque Populaire"));
        c.account(QStringLiteral("512100000"), QStringLiteral("banque postale"), QStringLiteral("G"));
        c.account(QStringLiteral("607000000"), QStringLiteral("Achats de marchandises"));
    }
    int rows(const QString& cpt) const
    {
        return count(c.compta(), QStringLiteral("SELECT count(*) FROM strplan WHERE cpt_aff = ?"), {cpt});
    }
    // The column name f is pasted into the SQL, while cpt is bound as a parameter.
    QString field(const QString& cpt, const QString& f) const
    {
        return c.compta().scalar(QStringLiteral("SELECT %1 FROM strplan WHERE cpt_aff = ?").arg(f), {cpt}).toString();
    }
};
}

TEST(QD_plan, typed_number_is_padded_with_zeros_on_leaving_and_saved)
{
    struct Case {
        QString typed, shown;
    };
    // Spaces are trimmed and the number padded on the right to nine digits: "4456" gives
    // 445600000, "  218 " gives 218000000, an empty box gives nine zeros, and nine digits stay as
    // typed.
    const Case cases[] = {{"4456", "445600000"}, {"  218 ", "218000000"}, {"", "000000000"}, {"411000123", "411000123"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        sui().messages.clear();
        Chart ch;
        Form* w = open("QD_plan");
        click(w, "cmdajout");
        ASSERT_TRUE(editing(w));
        type(w, "txtcpt_aff", k.typed);
        leave(ctl(w, "txtcpt_aff"));
        EXPECT_EQ(ctl(w, "txtcpt_aff")->text(), k.shown);
        type(w, "txtcpt_lib", QStringLiteral("Compte créé"));
        click(w, "cmdok");
        EXPECT_EQ(ch.rows(k.shown), 1);
        // A new account is saved with print mode D, and the window returns to its list.
        EXPECT_EQ(ch.field(k.shown, QStringLiteral("cpt_edt")), QStringLiteral("D"));
        EXPECT_FALSE(editing(w));
        EXPECT_TRUE(sui().messages.empty());
        w->close();
        settle();
    }
}

TEST(QD_plan, refusals_write_nothing)
{
    Chart ch;
    Form* w = open("QD_plan");

    // An empty label keeps the edit frame open.
    click(w, "cmdajout");
    type(w, "txtcpt_aff", QStringLiteral("6251"));
    // A label of spaces counts as empty, so the edit frame stays open.
    type(w, "txtcpt_lib", QStringLiteral("   "));
    click(w, "cmdok");
    EXPECT_EQ(sui().lastText(), QStringLiteral(" Libellé obligatoire"));
    EXPECT_TRUE(editing(w));
    EXPECT_EQ(ch.rows(QStringLiteral("625100000")), 0);

    // An existing number in add mode: refused, back to the list, the typed values dropped.
    type(w, "txtcpt_aff", QStringLiteral("512"));
    // Still in the same add, 512 is padded to 512000000, which exists. The save refuses it and
    // returns to the list, leaving the stored label unchanged.
    type(w, "txtcpt_lib", QStringLiteral("Autre banque"));
    click(w, "cmdok");
    EXPECT_EQ(sui().lastText(), QStringLiteral("Ce code existe déjà"));
    EXPECT_FALSE(editing(w));
    EXPECT_EQ(ch.rows(QStringLiteral("512000000")), 1);
    EXPECT_EQ(ch.field(QStringLiteral("512000000"), QStringLiteral("cpt_lib")), QStringLiteral("Banque Populaire"));

    // Modify after another workstation deleted the row.
    clickRow(w, 4);   // 607000000
    // Row 4 is 607000000 in number order; the next line deletes it behind the window's back.
    ASSERT_TRUE(editing(w));
    ch.c.compta().execute(QStringLiteral("DELETE FROM strplan WHERE cpt_aff = '607000000'"));
    type(w, "txtcpt_lib", QStringLiteral("Achats"));
    click(w, "cmdok");
    EXPECT_EQ(sui().lastText(), QStringLiteral("Ce code n'existe pas"));
    EXPECT_EQ(ch.rows(QStringLiteral("607000000")), 0);
    // One message for each of the three refusals, and no others.
    EXPECT_EQ(sui().messages.size(), 3u);
}

TEST(QD_plan, modify_rewrites_the_row_and_keeps_its_number)
{
    Chart ch;
    // 700000000 carries print mode X, which is neither D nor G.
    ch.c.account(QStringLiteral("700000000"), QStringLiteral("Ventes"), QStringLiteral("X"));
    Form* w = open("QD_plan");
    clickRow(w, 2);   // 512000000
    EXPECT_TRUE(editing(w));
    // In modify mode the number box is disabled, so only the label and print mode can change.
    EXPECT_FALSE(ctl(w, "txtcpt_aff")->isEnabled());
    EXPECT_EQ(ctl(w, "txtcpt_aff")->text(), QStringLiteral("512000000"));
    EXPECT_EQ(ctl(w, "txtcpt_lib")->text(), QStringLiteral("Banque Populaire"));
    EXPECT_TRUE(ctl<QRadioButton>(w, "Option2_0")->isChecked());
    type(w, "txtcpt_lib", QStringLiteral("BPO"));
    // Option2_1 saves G, while Option2_0 is the Détail option.
    ctl<QRadioButton>(w, "Option2_1")->click();
    click(w, "cmdok");
    EXPECT_EQ(ch.field(QStringLiteral("512000000"), QStringLiteral("cpt_lib")), QStringLiteral("BPO"));
    EXPECT_EQ(ch.field(QStringLiteral("512000000"), QStringLiteral("cpt_edt")), QStringLiteral("G"));
    EXPECT_EQ(ch.rows(QStringLiteral("512000000")), 1);
    // The shared modify flag is cleared once the save ends.
    EXPECT_FALSE(ctx.mode_modif_cpt);

    // A print mode other than D or G shows as "Détail" and is saved as "D".
    clickRow(w, 5);   // 700000000
    EXPECT_TRUE(ctl<QRadioButton>(w, "Option2_0")->isChecked());
    click(w, "cmdok");
    EXPECT_EQ(ch.field(QStringLiteral("700000000"), QStringLiteral("cpt_edt")), QStringLiteral("D"));
}

TEST(QD_plan, search_boxes_and_kind_options_narrow_the_list)
{
    Chart ch;
    Form* w = open("QD_plan");
    EXPECT_EQ(column(w, "cpt_aff").size(), 5);
    EXPECT_EQ(ctl<QLabel>(w, "DBGrid1_caption")->text(), QStringLiteral("LES AFFECTATIONS COMPTABLES"));

    struct Case {
        const char* box;
        QString typed;
        QStringList listed;
    };
    // For example, "4110" keeps 411000000 and everything after it but drops 401000000; a label of
    // spaces filters nothing.
    const Case cases[] = {
        // From the typed number to the end of the chart, not only those beginning with it.
        {"selaff", "5", {"512000000", "512100000", "607000000"}},
        {"selaff", "4110", {"411000000", "512000000", "512100000", "607000000"}},
        // Labels beginning with the text, whatever the case.
        {"sellib", "BAN", {"512000000", "512100000"}},
        {"sellib", "   ", {"401000000", "411000000", "512000000", "512100000", "607000000"}},
        // A quote or a wildcard is a character to match.
        {"sellib", "B%", {}},
        {"sellib", "l'", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.box) + " " + k.typed.toStdString());
        sui().messages.clear();
        // Both boxes are cleared before each case so the filters never combine.
        ctl(w, "selaff")->clear();
        ctl(w, "sellib")->clear();
        type(w, k.box, k.typed);
        EXPECT_EQ(column(w, "cpt_aff"), k.listed);
    }

    ctl(w, "sellib")->clear();
    ctl(w, "selaff")->clear();
    // Global keeps the one G account, Détaillé the other four, and the list query kept in
    // ctx.req_liste filters on cpt_edt.
    ctl<QRadioButton>(w, "Option1_2")->click();   // "Global"
    EXPECT_EQ(column(w, "cpt_aff"), QStringList{"512100000"});
    ctl<QRadioButton>(w, "Option1_1")->click();   // "Détaillé"
    EXPECT_EQ(column(w, "cpt_aff").size(), 4);
    EXPECT_TRUE(ctx.req_liste.contains(QStringLiteral("cpt_edt")));
}

TEST(QD_plan, header_click_resorts_and_keeps_the_condition_until_the_next_search)
{
    Chart ch;
    Form* w = open("QD_plan");
    // Search "5" leaves three accounts; the header click then orders them by label and puts
    // cpt_lib into ctx.req_liste.
    type(w, "selaff", QStringLiteral("5"));
    clickHeader(w, 1);   // by label
    EXPECT_EQ(column(w, "cpt_lib"),
              (QStringList{"Achats de marchandises", "Banque Populaire", "banque postale"}));
    EXPECT_TRUE(ctx.req_liste.contains(QStringLiteral("cpt_lib")));

    // The print follows the clicked order; the search after it restores the order by number.
    click(w, "cmdimp");
    // The print uses the clicked order: the first label at y 1700 and the next one row lower at
    // 1900.
    RecordingPageWriter* job = sui().lastJob();
    ASSERT_NE(job, nullptr);
    const auto* first = job->find(QStringLiteral("Achats de marchandises"));
    const auto* second = job->find(QStringLiteral("Banque Populaire"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->y, 1700);
    EXPECT_EQ(second->y, 1900);
    EXPECT_EQ(column(w, "cpt_aff"), (QStringList{"512000000", "512100000", "607000000"}));
}

TEST(QD_plan, delete_asks_with_the_code_and_no_keeps_the_row)
{
    Chart ch;
    Form* w = open("QD_plan");
    // Opening a row and cancelling leaves modify mode before the delete attempts.
    clickRow(w, 0);
    click(w, "cmdannule");
    grid(w)->setCurrentRow(1);   // 411000000
    // A No answer gives exactly one Yes/No question naming 411000000; the row stays in both the
    // table and the grid.
    sui().answers.push_back(Answer::No);
    click(w, "cmdsupprime");
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_EQ(sui().messages[0].text, QStringLiteral("Etes-vous sûr de vouloir supprimer le compte 411000000? "));
    EXPECT_EQ(sui().messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(sui().messages[0].icon, Icon::Question);
    EXPECT_EQ(ch.rows(QStringLiteral("411000000")), 1);
    EXPECT_EQ(column(w, "cpt_aff").size(), 5);

    grid(w)->setCurrentRow(1);
    // Row 1 is still 411000000; with Yes it disappears from the table and the grid drops to four
    // rows.
    sui().answers.push_back(Answer::Yes);
    click(w, "cmdsupprime");
    EXPECT_EQ(ch.rows(QStringLiteral("411000000")), 0);
    EXPECT_EQ(column(w, "cpt_aff").size(), 4);
}

TEST(QD_plan, modify_without_a_current_row_ends_in_the_error_box)
{
    Company c;
    Form* w = open("QD_plan");
    // With an empty chart, modify without a current row ends in one error box containing 3021.
    // Delete adds a second box, and nothing is written.
    click(w, "cmdmodifier");
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().lastText().contains(QStringLiteral("3021")));
    click(w, "cmdsupprime");
    EXPECT_EQ(sui().messages.size(), 2u);
    EXPECT_EQ(count(c.compta(), QStringLiteral("SELECT count(*) FROM strplan")), 0);
}

TEST(QD_plan, printed_list_has_the_page_header_and_66_rows_a_page)
{
    // The company name "SARL TEST" must appear in the header of every page.
    Company c(QStringLiteral("ST"), QStringLiteral("SARL TEST"));
    // Each number is "6" followed by i padded to eight digits, so i 65 gives 600000065; this
    // yields 67 accounts.
    for (int i = 0; i < 67; ++i)
        c.account(QStringLiteral("6%1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("Compte %1").arg(i));
    Form* w = open("QD_plan");
    click(w, "cmdimp");
    RecordingPageWriter* job = sui().lastJob();
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->ended());
    EXPECT_EQ(job->pageCount(), 2);
    EXPECT_EQ(job->orientation(), QPageLayout::Portrait);

    for (int page = 1; page <= 2; ++page) {
        const QStringList t = job->textsOnPage(page);
        EXPECT_TRUE(t.contains(QStringLiteral("SARL TEST")));
        EXPECT_TRUE(t.contains(QStringLiteral("LE PLAN COMPTABLE")));
        EXPECT_TRUE(t.contains(QStringLiteral("Page : ")));
        EXPECT_TRUE(t.contains(QString::number(page)));
        EXPECT_TRUE(t.contains(QStringLiteral("N° Compte")));
        EXPECT_TRUE(t.contains(QStringLiteral("Intitulé du Compte")));
        EXPECT_TRUE(t.contains(QStringLiteral("Type d'édition")));
    }
    // Finds the first text starting with "Edition du : ", which sits at x 6000 and holds " à "
    // between date and time.
    const auto edition = std::find_if(job->texts().begin(), job->texts().end(), [](const auto& t) {
        return t.text.startsWith(QStringLiteral("Edition du : "));
    });
    ASSERT_NE(edition, job->texts().end());
    EXPECT_EQ(edition->x, 6000);
    EXPECT_TRUE(edition->text.contains(QStringLiteral(" à ")));

    // Rows at 1700 ... 14700 on page 1, the 67th alone on page 2.
    const auto* firstRow = job->find(QStringLiteral("600000000"));
    // 600000065 is the 66th row: 1700 + 65 × 200 = 14700. Page 1 therefore holds 66 rows, and the
    // 67th starts page 2 back at 1700.
    const auto* lastOnPage1 = job->find(QStringLiteral("600000065"));
    const auto* onPage2 = job->find(QStringLiteral("600000066"));
    ASSERT_TRUE(firstRow && lastOnPage1 && onPage2);
    EXPECT_EQ(firstRow->page, 1);
    EXPECT_EQ(firstRow->y, 1700);
    EXPECT_EQ(firstRow->x, 100);
    EXPECT_EQ(lastOnPage1->page, 1);
    EXPECT_EQ(lastOnPage1->y, 14700);
    EXPECT_EQ(onPage2->page, 2);
    EXPECT_EQ(onPage2->y, 1700);
    // Body columns sit at x 100 (number), 1300 (label) and 7200 (print mode).
    EXPECT_EQ(job->find(QStringLiteral("Compte 0"))->x, 1300);
    EXPECT_EQ(job->find(QStringLiteral("D"))->x, 7200);
    EXPECT_TRUE(sui().messages.empty());
}

TEST(QD_plan, print_cancelled_or_of_an_empty_list_prints_no_page)
{
    Chart ch;
    Form* w = open("QD_plan");
    // Cancelling the printer dialog creates no job and shows no message.
    sui().cancelPrinterDialog = true;
    click(w, "cmdimp");
    EXPECT_TRUE(sui().printJobs.empty());
    EXPECT_TRUE(sui().messages.empty());

    sui().cancelPrinterDialog = false;
    // No account number lies from 9 onward, so the list is empty; printing it creates no job and
    // shows one error box containing 3021.
    type(w, "selaff", QStringLiteral("9"));
    ASSERT_TRUE(column(w, "cpt_aff").isEmpty());
    click(w, "cmdimp");
    EXPECT_TRUE(sui().printJobs.empty());
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().lastText().contains(QStringLiteral("3021")));
}
