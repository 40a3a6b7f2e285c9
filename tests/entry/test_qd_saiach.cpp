// The purchase entry windows driven by their control names: a bookkeeper's
// session from the journal browse to the rows written.
#include "app/MenuBar.h"
#include "common/core/RunContext.h"
#include "common/ui/AccountPicker.h"
#include "common/ui/Form.h"
#include "common/ui/WindowRegistry.h"
#include "common/widgets/CodeCombo.h"
#include "common/widgets/DateBox.h"
#include "common/widgets/QueryGrid.h"
#include "entry/EntryLedger.h"
#include "entry/QD_saiach.h"
#include "entry/QD_saiach_h.h"
#include "tests/entry/EntryDriver.h"
#include "tests/support/Company.h"
#include "tests/support/EntryFixtures.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/Suppliers.h"
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <functional>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace drive;

namespace {
// Seeds three journals, two of them purchase journals of type A, five accounts, two suppliers and
// two analytic codes on axis 1.
struct SaiachTest : ::testing::Test {
    Company co;
    SaiachTest()
    {
        co.journal("AC", "ACHATS", "A");
        co.journal("AD", "ACHATS DIVERS", "A");
        co.journal("VE", "VENTES", "V");
        co.account("401000000", "Fournisseurs");
        co.account("445660000", "TVA deductible");
        co.account("601000000", "Achats matieres");
        co.account("607000000", "Achats de marchandises");
        co.account("709000000", "RRR accordes");
        suppliers::add(co, "000123", "DUPONT", "LYON");
        suppliers::add(co, "000124", "DURAND", "PARIS");
        co.analytic("1", "A12", "Atelier");
        co.analytic("1", "B01", "Bureau");
        // Only axis 1 gets a label in the shared run context, and a window shows only the analytic
        // lists whose axis has one.
        ctx.lib_ana1 = "Section";
    }
    Database compta() const { return co.compta(); }
    static EntryKey key(const QString& date, int n, const QString& j = "AC")
    {
        // Turns dd/mm/yyyy into the sort date, e.g. "05/03/2026" gives "2026" + "03" + "05" =
        // "20260305"; the journal defaults to AC.
        return EntryKey{j, date.mid(6, 4) + date.mid(3, 2) + date.left(2), n};
    }
};

// Tests isHidden rather than isVisible, so a frame counts as shown even when its window is not on
// screen.
bool shown(QWidget* w) { return !w->isHidden(); }

TEST_F(SaiachTest, a_whole_invoice_entered_by_control_name_is_read_back_row_by_row)
{
    EntryWindow* w = open("QD_saiach");
    ASSERT_TRUE(w);
    // Combo1 lists the two type-A journals only, AC first, and opening the window sets the shared
    // journal type to A.
    EXPECT_EQ(w->Combo1->currentText(), "AC # ACHATS");
    EXPECT_EQ(w->Combo1->count(), 2) << "purchase journals only";
    EXPECT_EQ(w->DBGrid1_caption->text(), "JOURNAL des ACHATS : AC # ACHATS");
    EXPECT_EQ(ctx.typ_jrx_appel, "A");

    // A new piece swaps the browse frame for the header frame.
    click(w, "cmdajout2");
    EXPECT_TRUE(shown(w->Frame3));
    EXPECT_FALSE(shown(w->Frame1));
    // The two-digit year is completed on leaving the box, and the empty due date takes the
    // operation date.
    type(w, "mskdte_mvt", "05/03/26");
    EXPECT_EQ(w->mskdte_mvt->text(), "05/03/2026");
    EXPECT_EQ(w->mskdech_mvt->text(), "05/03/2026") << "an empty due date takes the operation date";

    // "DU" picks the first matching supplier, DUPONT before DURAND, and the supplier list ends
    // with the creation item.
    type(w, "txtmvt_cpt_tiers", "DU");
    EXPECT_EQ(w->txtmvt_cpt_tiers->text(), "000123 # DUPONT # LYON");
    EXPECT_EQ(w->Combo7->itemText(w->Combo7->count() - 1), "Créer un compte");
    type(w, "txtmvt_lib", "FACTURE 42");
    type(w, "txtmvt_mon_tot", "120");
    // Leaving the total box formats 120 with two decimals.
    EXPECT_EQ(w->txtmvt_mon_tot->text(), "120,00");
    click(w, "cmdval_bqe");

    // No message means the header passed every check; the window then shows the line frame, locks
    // the header and proposes the whole total, 120,00.
    ASSERT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
    EXPECT_TRUE(shown(w->Frame2));
    EXPECT_FALSE(w->txtmvt_lib->isEnabled()) << "the header is locked";
    EXPECT_EQ(w->txtmvt_mon->text(), "120,00");
    EXPECT_TRUE(w->Option3[0]->isChecked()) << "proposed on Débit after Facture";
    EXPECT_EQ(w->Combo2->itemText(0), "Sélectionner un compte");
    EXPECT_EQ(w->Combo2->itemText(1), "601000000 # Achats matieres");
    EXPECT_EQ(w->Combo2->count(), 4) << "class 6 accounts only";
    // The piece grid shows the piece's lines, only the supplier line so far.
    EXPECT_EQ(w->DBGrid2->rowCount(), 1);
    EXPECT_TRUE(w->anaList[1]->isHidden()) << "an axis without a label is not shown";

    // Each validated line lowers the proposal by its amount: 120 - 100 = 20,00, then 20 - 20 =
    // 0,00, leaving three lines in the grid.
    line(w, "607", "100", "A12");
    EXPECT_EQ(w->txtmvt_mon->text(), "20,00");
    EXPECT_TRUE(w->Option3[0]->isChecked());
    line(w, "44566", "20");
    EXPECT_EQ(w->txtmvt_mon->text(), "0,00");
    EXPECT_EQ(w->DBGrid2->rowCount(), 3);
    // A balanced piece closes without a question, and the browse comes back filtered from the
    // piece's date.
    click(w, "cmdsup");
    ASSERT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
    EXPECT_FALSE(shown(w->Frame3));
    EXPECT_EQ(w->seldate->text(), "05/03/2026");
    EXPECT_EQ(w->DBGrid1->rowCount(), 3);

    const Database db = compta();
    const EntryKey k = key("05/03/2026", 1);
    struct Row { int mvt; const char* cpt; const char* cod; double mon; const char* d; const char* c; const char* ana1; };
    // The supplier line credits 401000123, built from the supplier code, and the others are
    // debits; tri_ana mirrors mvt_ana1, and the header label and dates reach every line.
    const Row rows[] = {{1, "401000123", "C", 120, "", " 120", "000"},
                        {2, "607000000", "D", 100, " 100", "", "A12"},
                        {3, "445660000", "D", 20, " 20", "", "000"}};
    for (const Row& r : rows) {
        const QVariantMap s = fx::stored(db, k, r.mvt);
        ASSERT_FALSE(s.isEmpty()) << r.mvt;
        EXPECT_EQ(s["mvt_cpt"].toString(), r.cpt);
        EXPECT_EQ(s["mvt_cod"].toString(), r.cod);
        EXPECT_EQ(s["mvt_mon"].toDouble(), r.mon);
        EXPECT_EQ(s["mvt_d"].toString(), r.d);
        EXPECT_EQ(s["mvt_c"].toString(), r.c);
        EXPECT_EQ(s["mvt_ana1"].toString(), r.ana1);
        EXPECT_EQ(s["tri_ana"].toString(), r.ana1);
        EXPECT_EQ(s["mvt_ana2"].toString(), "000");
        EXPECT_EQ(s["mvt_lib"].toString(), "FACTURE 42");
        EXPECT_EQ(s["mvt_licp"].toString(), "");
        EXPECT_EQ(s["dte_mvt"].toString(), "05/03/2026");
        EXPECT_EQ(s["dech_mvt"].toString(), "05/03/2026");
        EXPECT_EQ(s["mvt_let"].toString(), "");
        EXPECT_EQ(s["mvt_bqe"].toString(), "__/__/____");
        EXPECT_EQ(s["tri_bqe"].toString(), "00000000");
        EXPECT_TRUE(s["mvt_fac"].isNull());
    }
}

TEST_F(SaiachTest, a_credit_note_debits_the_supplier_and_lists_class_7)
{
    EntryWindow* w = open("QD_saiach");
    // With avoir set the credit note debits the supplier, so the lines are proposed on Crédit and
    // the chooser lists class 7 accounts.
    click(w, "cmdajout1");
    header(w, "10/03/2026", "DUR", "AVOIR 7", "50,5", true);
    ASSERT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
    EXPECT_TRUE(w->Option3[1]->isChecked()) << "proposed on Crédit after Avoir";
    // "50,5" reads back as 50,50.
    EXPECT_EQ(w->txtmvt_mon->text(), "50,50");
    EXPECT_EQ(w->Combo2->itemText(1), "709000000 # RRR accordes");
    line(w, "709", "50,50");
    click(w, "cmdsup");

    const Database db = compta();
    const QVariantMap l1 = fx::stored(db, key("10/03/2026", 1), 1);
    EXPECT_EQ(l1["mvt_cpt"].toString(), "401000124");
    EXPECT_EQ(l1["mvt_cod"].toString(), "D");
    EXPECT_EQ(l1["mvt_d"].toString(), " 50.5");
    EXPECT_EQ(l1["mvt_c"].toString(), "");
    const QVariantMap l2 = fx::stored(db, key("10/03/2026", 1), 2);
    EXPECT_EQ(l2["mvt_cod"].toString(), "C");
    EXPECT_EQ(l2["mvt_c"].toString(), " 50.5");
}

TEST_F(SaiachTest, pieces_are_numbered_per_journal_and_calendar_month)
{
    const Database db = compta();
    fx::row(db, "AC", "01/03/2026", 1, 1);
    fx::row(db, "AC", "02/03/2026", 2, 1);
    fx::row(db, "AC", "03/03/2026", 10, 1);  // a gap
    fx::row(db, "AC", "20/02/2026", 30, 1);  // another month
    fx::row(db, "AD", "04/03/2026", 40, 1);  // another journal
    EntryWindow* w = open("QD_saiach");
    struct Case { const char* journal; const char* date; int expected; };
    // Each number follows the highest piece of its journal and month: AC March has 10 so 11, then
    // 12 after the first case is written; April starts at 1; AD March has 40 so 41; AC February
    // has 30 so 31.
    const Case cases[] = {{"AC", "15/03/2026", 11}, {"AC", "16/03/2026", 12}, {"AC", "01/04/2026", 1},
                          {"AD", "15/03/2026", 41}, {"AC", "28/02/2026", 31}};
    for (const Case& c : cases) {
        // pick emits activated, so the window switches journal before the new header.
        pick(w->Combo1, c.journal);
        click(w, "cmdajout2");
        header(w, c.date, "DU", "ACHAT", "10");
        EXPECT_EQ(w->txtmvt_pie->text().toInt(), c.expected) << c.journal << " " << c.date;
        line(w, "601", "10");
        click(w, "cmdsup");
    }
    EXPECT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
}

TEST_F(SaiachTest, an_unbalanced_piece_is_completed_or_deleted_to_the_cent)
{
    EntryWindow* w = open("QD_saiach");
    click(w, "cmdajout2");
    header(w, "05/03/2026", "DU", "FACTURE", "100");
    // A 59,99 debit leaves 100 - 59,99 = 40,01 proposed, still on Débit.
    line(w, "601", "59,99");
    EXPECT_EQ(w->txtmvt_mon->text(), "40,01");
    EXPECT_TRUE(w->Option3[0]->isChecked());

    // Complete: Yes keeps the piece and the line frame.
    sui().answers = {Answer::Ok, Answer::Yes};
    click(w, "cmdsup");
    const QStringList asked = sui().texts();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], "Cette pièce comptable n'est pas équilibrée, il reste 40,01 à ventiler");
    EXPECT_EQ(asked[1], "Voulez-vous complèter cette pièce ? ");
    EXPECT_TRUE(shown(w->Frame2));
    EXPECT_EQ(fx::count(compta()), 2);

    // No, then No: still there.
    sui().messages.clear();
    sui().answers = {Answer::Ok, Answer::No, Answer::No};
    click(w, "cmdsup");
    // texts() holds all three messages, and the deletion question comes third.
    EXPECT_EQ(sui().texts().value(2), "Voulez-vous supprimer cette pièce ? ");
    EXPECT_TRUE(shown(w->Frame2));
    EXPECT_EQ(fx::count(compta()), 2);

    // A credit line over the amount proposes the other side.
    line(w, "601", "50");
    // A further 50 on Débit makes debits 109,99 against 100, so 9,99 is proposed on the credit
    // side.
    EXPECT_TRUE(w->Option3[1]->isChecked()) << "debits larger: Crédit";
    EXPECT_EQ(w->txtmvt_mon->text(), "9,99");

    // No, then Yes: every line goes and the browse comes back.
    sui().messages.clear();
    // Ok for the notice, No to completing, Yes to deleting.
    sui().answers = {Answer::Ok, Answer::No, Answer::Yes};
    click(w, "cmdsup");
    EXPECT_EQ(fx::count(compta()), 0);
    EXPECT_FALSE(shown(w->Frame3));
    EXPECT_TRUE(shown(w->Frame1));
}

TEST_F(SaiachTest, reopening_a_piece_reloads_a_line_and_rewrites_it_in_place)
{
    EntryLedger ledger(compta(), EntryConfig::purchases());
    const EntryKey k = ledger.startPiece("AC", fx::line("401000123", "C", "120", "05/03/2026", "FACTURE 42"));
    EntryLine l2 = fx::line("607000000", "D", "100", "05/03/2026", "FACTURE 42");
    l2.analytic[0] = "B01";
    l2.complement = "MARCHANDISES";
    ledger.addLine(k, l2);
    ledger.addLine(k, fx::line("445660000", "D", "20", "05/03/2026", "FACTURE 42"));
    compta().execute("UPDATE strecrit SET mvt_let = 'L', mvt_bqe = '31/03/2026', tri_bqe = '20260331' WHERE mvt_mvt = 2");

    EntryWindow* w = open("QD_saiach");
    ASSERT_EQ(w->DBGrid1->rowCount(), 3);
    // Emitting rowClicked stands in for a click; the whole piece opens in modification mode with
    // neither header nor line frame shown.
    emit w->DBGrid1->rowClicked(2);
    EXPECT_TRUE(shown(w->Frame3));
    EXPECT_FALSE(shown(w->Frame4));
    EXPECT_FALSE(shown(w->Frame2));
    ASSERT_EQ(w->DBGrid2->rowCount(), 3);
    EXPECT_TRUE(w->mode_modif());

    emit w->DBGrid2->rowClicked(1);
    EXPECT_EQ(w->DBGrid2->rowCount(), 1) << "the picked line alone";
    EXPECT_TRUE(shown(w->Frame2));
    EXPECT_EQ(w->txtmvt_cpt->text(), "607000000");
    EXPECT_EQ(w->Combo2->currentText(), "607000000 # Achats de marchandises");
    EXPECT_EQ(w->txtmvt_mon->text(), "100") << "unformatted";
    EXPECT_EQ(w->txtmvt_licp->text(), "MARCHANDISES");
    EXPECT_EQ(w->anaBox[0]->text(), "B01");
    EXPECT_EQ(w->anaList[0]->currentText(), "B01 # Bureau");
    EXPECT_TRUE(w->Option3[0]->isChecked());

    type(w, "txtmvt_mon", "90");
    click(w, "cmdval");
    const QVariantMap r = fx::stored(compta(), k, 2);
    EXPECT_EQ(r["mvt_mon"].toDouble(), 90.0);
    EXPECT_EQ(r["mvt_ana1"].toString(), "B01");
    EXPECT_EQ(r["mvt_licp"].toString(), "MARCHANDISES");
    EXPECT_EQ(r["mvt_let"].toString(), "L") << "a rewrite keeps the matching letter";
    EXPECT_EQ(r["tri_bqe"].toString(), "20260331") << "and the bank pointing";
    // The proposal is recomputed after the rewrite: header 120 against debits 90 + 20, so 10,00;
    // the window returns to adding lines.
    EXPECT_EQ(w->txtmvt_mon->text(), "10,00");
    EXPECT_TRUE(w->mode_ajout());

    // Line 1 goes to the header.
    emit w->DBGrid2->rowClicked(0);
    EXPECT_TRUE(shown(w->Frame4));
    EXPECT_FALSE(shown(w->Frame2));
    // The supplier box shows code and name, Combo7 the full item with its city, and the total is
    // raw.
    EXPECT_EQ(w->txtmvt_cpt_tiers->text(), "000123 # DUPONT");
    EXPECT_EQ(w->Combo7->currentText(), "000123 # DUPONT # LYON");
    EXPECT_EQ(w->txtmvt_mon_tot->text(), "120");
    EXPECT_TRUE(w->Option2[0]->isChecked());
    type(w, "txtmvt_lib", "FACTURE 42 BIS");
    type(w, "txtmvt_mon_tot", "110");
    click(w, "cmdval_bqe");
    ASSERT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
    for (const StoredLine& l : ledger.readPiece(k))
        EXPECT_EQ(l.label, "FACTURE 42 BIS");
    EXPECT_EQ(ledger.readLine(k, 1)->amount, Amount::cents(11000));
    EXPECT_FALSE(shown(w->Frame2)) << "balanced again: no line proposed";
}

TEST_F(SaiachTest, a_header_moved_to_another_month_renumbers_the_piece)
{
    EntryLedger ledger(compta(), EntryConfig::purchases());
    // April already holds piece 1, so moving the header to 12 April makes the piece number 2
    // there, and both lines follow.
    fx::row(compta(), "AC", "02/04/2026", 1, 1);
    const EntryKey k = ledger.startPiece("AC", fx::line("401000123", "C", "30", "10/03/2026"));
    ledger.addLine(k, fx::line("601000000", "D", "30", "10/03/2026"));
    EntryWindow* w = open("QD_saiach");
    emit w->DBGrid1->rowClicked(0);
    emit w->DBGrid2->rowClicked(0);
    type(w, "mskdte_mvt", "12/04/2026");
    click(w, "cmdval_bqe");
    EXPECT_EQ(w->txtmvt_pie->text(), "2");
    EXPECT_EQ(ledger.readPiece(key("12/04/2026", 2)).size(), 2u);
    EXPECT_TRUE(ledger.readPiece(k).empty());
}

TEST_F(SaiachTest, deleting_a_line_and_a_piece_from_the_piece_grid)
{
    EntryLedger ledger(compta(), EntryConfig::purchases());
    const EntryKey k = ledger.startPiece("AC", fx::line("401000123", "C", "30"));
    ledger.addLine(k, fx::line("601000000", "D", "20"));
    ledger.addLine(k, fx::line("607000000", "D", "10"));
    EntryWindow* w = open("QD_saiach");
    emit w->DBGrid1->rowClicked(0);

    // Line 3 with amount 0: No keeps it.
    emit w->DBGrid2->rowClicked(2);
    sui().answers = {Answer::No};
    // An amount of 0 on a reloaded line asks to delete that line; with No the line stays and the
    // window remains in modification mode.
    type(w, "txtmvt_mon", "0");
    click(w, "cmdval");
    EXPECT_EQ(sui().lastText(), "Etes-vous sûr de vouloir supprimer cette écriture ? ");
    EXPECT_EQ(ledger.readPiece(k).size(), 3u);
    EXPECT_TRUE(w->mode_modif());

    sui().answers = {Answer::Yes};
    click(w, "cmdval");
    EXPECT_EQ(ledger.readPiece(k).size(), 2u);
    EXPECT_EQ(w->txtmvt_mon->text(), "10,00");
    EXPECT_TRUE(w->Option3[0]->isChecked());

    // The unbalanced piece deleted whole on closing.
    sui().answers = {Answer::Ok, Answer::No, Answer::Yes};
    click(w, "cmdsup");
    EXPECT_TRUE(ledger.readPiece(k).empty());
    EXPECT_TRUE(shown(w->Frame1));
}

TEST_F(SaiachTest, a_zero_amount_on_line_one_asks_before_deleting_the_whole_piece)
{
    EntryLedger ledger(compta(), EntryConfig::purchases());
    const EntryKey k = ledger.startPiece("AC", fx::line("401000123", "C", "30"));
    ledger.addLine(k, fx::line("601000000", "D", "30"));
    EntryWindow* w = open("QD_saiach");
    emit w->DBGrid1->rowClicked(0);
    emit w->DBGrid2->rowClicked(0);
    pick(w->Combo2, "601");  // the line validation wants an account of the chart
    w->txtmvt_mon->setText("0");
    sui().answers = {Answer::No};
    w->valide_ligne_piece();
    EXPECT_EQ(sui().lastText(), "Etes-vous sûr de vouloir supprimer cette pièce comptable ? ");
    EXPECT_EQ(ledger.readPiece(k).size(), 2u);
    sui().answers = {Answer::Yes};
    w->valide_ligne_piece();
    EXPECT_TRUE(ledger.readPiece(k).empty());
    EXPECT_TRUE(shown(w->Frame1));
    EXPECT_FALSE(w->mode_ajout() || w->mode_modif());
}

TEST_F(SaiachTest, a_picked_line_that_has_gone_is_reported_and_the_window_keeps_running)
{
    EntryLedger ledger(compta(), EntryConfig::purchases());
    const EntryKey k = ledger.startPiece("AC", fx::line("401000123", "C", "30"));
    ledger.addLine(k, fx::line("601000000", "D", "30"));
    EntryWindow* w = open("QD_saiach");
    emit w->DBGrid1->rowClicked(0);
    ledger.removeLine(k, 2);  // another workstation
    // Row 1 now points at a removed line: the window reports it, does not quit, and shows the
    // piece as it stands; its one line still opens as the header.
    emit w->DBGrid2->rowClicked(1);
    EXPECT_EQ(sui().lastText(), "un problème est survenu .. Veuillez recommencer votre opération");
    EXPECT_EQ(sui().quits, 0);
    EXPECT_EQ(w->DBGrid2->rowCount(), 1) << "the piece grid shows the piece as it stands";
    EXPECT_TRUE(w->isVisible());
    emit w->DBGrid2->rowClicked(0);
    EXPECT_TRUE(shown(w->Frame4));
}

TEST_F(SaiachTest, header_refusals_write_nothing)
{
    struct Case {
        const char* name;
        const char* date;
        const char* supplier;
        const char* label;
        const char* total;
        const char* message;
    };
    // Each refusal shows exactly one message and writes nothing: the date must be valid and inside
    // 01/01/2026 to 31/12/2026, a label is required, "ZZZ" matches no supplier and leaves the
    // creation item, and the total must be nonzero and a number.
    const Case cases[] = {
        {"no date", "", "DU", "L", "10", "date de l'opération obligatoire"},
        {"malformed date", "31/02/2026", "DU", "L", "10", "date de l'opération obligatoire"},
        {"before the period", "31/12/2025", "DU", "L", "10",
         "date incohérente, elle doit etre comprise entre 01/01/2026 et le 31/12/2026"},
        {"after the period", "01/01/2027", "DU", "L", "10",
         "date incohérente, elle doit etre comprise entre 01/01/2026 et le 31/12/2026"},
        {"no label", "05/03/2026", "DU", "", "10", "libellé de l'opération obligatoire"},
        {"no supplier", "05/03/2026", "", "L", "10", "Veuillez sélectionner un fournisseur"},
        {"creation item", "05/03/2026", "ZZZ", "L", "10", "Veuillez sélectionner un fournisseur"},
        {"total 0", "05/03/2026", "DU", "L", "0", "montant de l'opération obligatoire"},
        {"empty total", "05/03/2026", "DU", "L", "", "montant de l'opération obligatoire"},
        {"letters", "05/03/2026", "DU", "L", "douze", "montant de l'opération incorrect"},
    };
    EntryWindow* w = open("QD_saiach");
    for (const Case& c : cases) {
        sui().messages.clear();
        click(w, "cmdajout2");
        // The previous case's dates, supplier list and supplier text are cleared, so each case
        // starts from empty boxes.
        w->mskdte_mvt->clear();
        w->mskdech_mvt->clear();
        w->Combo7->clear();
        type(w, "mskdte_mvt", c.date);
        w->txtmvt_cpt_tiers->clear();
        if (*c.supplier)
            type(w, "txtmvt_cpt_tiers", c.supplier);
        type(w, "txtmvt_lib", c.label);
        type(w, "txtmvt_mon_tot", c.total);
        click(w, "cmdval_bqe");
        EXPECT_EQ(sui().texts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(fx::count(compta()), 0) << c.name;
        EXPECT_TRUE(w->txtmvt_lib->isEnabled()) << c.name;
        // Abandoning the header lets the next case start a new piece.
        click(w, "cmdsup_bqe");
    }
}

TEST_F(SaiachTest, line_refusals_write_nothing)
{
    EntryWindow* w = open("QD_saiach");
    click(w, "cmdajout2");
    header(w, "05/03/2026", "DU", "FACTURE", "100");
    ASSERT_EQ(fx::count(compta()), 1);
    struct Case { const char* name; std::function<void()> set; const char* amount; const char* message; };
    // Each case sets the chooser, then types the amount and validates; every case expects exactly
    // its one message.
    const std::vector<Case> cases = {
        {"chooser on its first item", [w] { w->liste_comptes(); }, "10", "Veuillez sélectionner un compte"},
        {"creation item", [w] { w->Combo2->setCurrentIndex(w->Combo2->count() - 1); }, "10",
         "Veuillez sélectionner un compte"},
        {"account typed that is not in the chart", [w] { w->Combo2->setEditText("602999999"); }, "10",
         "Veuillez sélectionner un compte"},
        {"amount 0", [w] { pick(w->Combo2, "601"); }, "0", "Le montant doit être supérieur à 0"},
        {"amount in letters", [w] { pick(w->Combo2, "601"); }, "dix", "montant incorrect"},
    };
    for (const Case& c : cases) {
        sui().messages.clear();
        c.set();
        type(w, "txtmvt_mon", c.amount);
        click(w, "cmdval");
        EXPECT_EQ(sui().texts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(fx::count(compta()), 1) << c.name;
    }

    // Leaving while the line frame is shown.
    sui().messages.clear();
    // close() is refused while a line is being entered, abandoning the header is refused too, and
    // the line frame stays.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(sui().texts(), (QStringList{"Veuillez finir la saisie de cette pièce"}));
    click(w, "cmdsup_bqe");
    EXPECT_EQ(sui().lastText(), "Finir votre saisie");
    EXPECT_TRUE(shown(w->Frame2));
}

TEST_F(SaiachTest, the_lines_are_written_whatever_another_window_does_with_the_shared_modes)
{
    EntryWindow* w = open("QD_saiach");
    click(w, "cmdajout2");
    header(w, "05/03/2026", "DU", "FACTURE", "100");
    ctx.mode_ajout = false;  // a list window elsewhere
    ctx.mode_modif = true;
    // The line is still written, so the window does not act on the shared mode flags.
    line(w, "601", "100");
    EXPECT_EQ(fx::count(compta()), 2);
}

TEST_F(SaiachTest, browse_filters_and_header_sort)
{
    const Database db = compta();
    // Three pieces: December, February, and March with analytic code A12; the browse starts in
    // tri_mvt order, February first.
    fx::row(db, "AC", "15/12/2026", 1, 1, "401000123", "C", 125.5);
    fx::row(db, "AC", "01/02/2026", 1, 1, "607000000", "D", 10);
    fx::row(db, "AC", "01/03/2026", 2, 1, "401000124", "C", 7);
    db.execute("UPDATE strecrit SET mvt_ana1 = 'A12' WHERE mvt_pie = 2");
    EntryWindow* w = open("QD_saiach");
    ASSERT_EQ(w->DBGrid1->rowCount(), 3);
    EXPECT_EQ(w->DBGrid1->text(0, "tri_mvt"), "20260201");

    // Each filter narrows the browse as soon as it is set: account prefix 40 keeps the two
    // supplier lines, A1 matches A12, and the date keeps the pieces from 01/03/2026 on.
    w->selcpt->setText("40");
    EXPECT_EQ(w->DBGrid1->rowCount(), 2);
    w->selcpt->clear();
    w->selana1->setText("A1");
    EXPECT_EQ(w->DBGrid1->rowCount(), 1);
    w->selana1->clear();
    type(w, "seldate", "01/03/2026");
    EXPECT_EQ(w->DBGrid1->rowCount(), 2);
    // An invalid date is cleared back to the mask; the amount is formatted and keeps the 125,50
    // line, while letters become 0.
    type(w, "seldate", "31/02/2026");
    EXPECT_EQ(w->seldate->text(), "__/__/____");
    type(w, "selmont", "125,5");
    EXPECT_EQ(w->selmont->text(), "125,50");
    EXPECT_EQ(w->DBGrid1->rowCount(), 1);
    type(w, "selmont", "abc");
    EXPECT_EQ(w->selmont->text(), "0");
    type(w, "selpie", "2");
    EXPECT_EQ(w->DBGrid1->rowCount(), 1);
    // A piece filter that is not a number is dropped and all three rows return, so the amount 0
    // left in selmont filters nothing.
    type(w, "selpie", "x");
    EXPECT_EQ(w->DBGrid1->rowCount(), 3);

    emit w->DBGrid1->horizontalHeader()->sectionClicked(3);  // N° Cpte
    EXPECT_EQ(w->DBGrid1->text(0, "mvt_cpt"), "401000123");
    emit w->DBGrid1->horizontalHeader()->sectionClicked(0);  // Date sorts by the key
    EXPECT_EQ(w->DBGrid1->text(0, "tri_mvt"), "20260201");
    // The browse query kept in the shared context ends with the sort field.
    EXPECT_TRUE(ctx.req_liste.endsWith("tri_mvt")) << ctx.req_liste.toStdString();
}

// Stands in for the chart-of-accounts window when it is not built in.
class PlanStub : public Form {
};

TEST_F(SaiachTest, an_account_created_through_the_picker_comes_back_into_the_line)
{
    // Registered only once, as both picker tests use it and the registry instance outlives a test.
    if (!WindowRegistry::instance().has("QD_plan"))
        WindowRegistry::instance().add("QD_plan", [] { return new PlanStub; });
    EntryWindow* w = open("QD_saiach");
    click(w, "cmdajout2");
    header(w, "05/03/2026", "DU", "FACTURE", "100");

    // 6071 matches no account, so the chooser holds only the creation item; leaving it starts the
    // picker, records this window as caller and the digits in ctx.cpt_demande, hides the window
    // and shows cmdsuite.
    type(w, "txtmvt_cpt", "6071");
    ASSERT_EQ(w->Combo2->count(), 1);
    EXPECT_EQ(w->Combo2->currentText(), "Créer un compte");
    leave(w->Combo2);
    ASSERT_TRUE(account_picker::pending());
    EXPECT_EQ(account_picker::caller(), w);
    EXPECT_EQ(ctx.cpt_demande, "6071");
    EXPECT_TRUE(ctx.mode_ajout_cpt);
    EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(shown(w->cmdsuite));

    co.account("607100000", "Achats emballages");  // what the chart window saves
    // finish hands the new account back and shows the caller again; cmdsuite then loads it into
    // the line, clears the request and hides itself.
    account_picker::finish("607100000");
    EXPECT_FALSE(w->isHidden());
    click(w, "cmdsuite");
    EXPECT_EQ(w->txtmvt_cpt->text(), "607100000");
    EXPECT_EQ(w->Combo2->currentText(), "607100000 # Achats emballages");
    EXPECT_EQ(ctx.cpt_demande, "");
    EXPECT_FALSE(shown(w->cmdsuite));
    type(w, "txtmvt_mon", "100");
    click(w, "cmdval");
    EXPECT_EQ(fx::stored(compta(), key("05/03/2026", 1), 2)["mvt_cpt"].toString(), "607100000");
}

struct ClosedMonthTest : SaiachTest {
    // The period starts on 1 April 2026, so the closed-month window takes only earlier dates.
    ClosedMonthTest() { ctx.exo_deb_tri = "20260401"; }
};

TEST_F(ClosedMonthTest, the_closed_month_window_takes_dates_before_the_period_only)
{
    const Database hist = co.db("histcompta.mdb");
    // History pieces count for numbering in this window, while compta.mdb rows do not.
    fx::row(hist, "AC", "02/03/2026", 4, 1);
    fx::row(compta(), "AC", "03/03/2026", 9, 1);  // the open period's ledger does not count
    EntryWindow* w = open("QD_saiach_h");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->DBGrid1->rowCount(), 1) << "the browse reads histcompta.mdb";

    struct Case { const char* date; const char* message; };
    // Any date on or after the period start is refused, however far off.
    const Case refused[] = {{"01/04/2026", "date incohérente, elle doit etre inférieure au 01/04/2026"},
                            {"15/01/2027", "date incohérente, elle doit etre inférieure au 01/04/2026"}};
    for (const Case& c : refused) {
        sui().messages.clear();
        click(w, "cmdajout2");
        header(w, c.date, "DU", "ACHAT", "10");
        EXPECT_EQ(sui().texts(), QStringList{c.message}) << c.date;
        click(w, "cmdsup_bqe");
    }
    sui().messages.clear();
    // 31 March takes 5, after the history's piece 4, and 2019 starts at 1; both pieces land in
    // histcompta.mdb.
    for (const char* date : {"31/03/2026", "15/06/2019"}) {
        click(w, "cmdajout2");
        header(w, date, "DU", "ACHAT", "10");
        line(w, "601", "10");
        click(w, "cmdsup");
    }
    EXPECT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
    EXPECT_EQ(fx::stored(hist, key("31/03/2026", 5), 1)["mvt_cpt"].toString(), "401000123");
    EXPECT_EQ(fx::stored(hist, key("15/06/2019", 1), 2)["mvt_cpt"].toString(), "601000000");
    EXPECT_EQ(fx::count(compta()), 1) << "compta.mdb receives no line";
}

TEST_F(ClosedMonthTest, no_period_start_refuses_every_date_and_a_missing_history_stops_the_opening)
{
    // A zero period start refuses every date, and the message shows it in date form.
    ctx.exo_deb_tri = "00000000";
    EntryWindow* w = open("QD_saiach_h");
    click(w, "cmdajout2");
    header(w, "15/06/2019", "DU", "ACHAT", "10");
    EXPECT_EQ(sui().lastText(), "date incohérente, elle doit etre inférieure au 00/00/0000");
    delete w;

    sui().messages.clear();
    // With the history file gone, opening reports one error box yet still returns a window; using
    // it reports again, and the window can still close.
    QFile::remove(co.data() + "histcompta.mdb");
    EntryWindow* broken = open("QD_saiach_h");
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().lastText().startsWith("L'erreur suivante s'est produite:"));
    ASSERT_TRUE(broken);
    click(broken, "cmdajout2");  // reported, never a crash
    EXPECT_EQ(sui().messages.size(), 2u);
    EXPECT_TRUE(broken->close());
}
}

namespace {
// Returns the first item with that name, or null when none has it.
const MenuItem* menuItem(const std::vector<MenuItem>& items, const QString& name)
{
    for (const MenuItem& i : items)
        if (i.name == name)
            return &i;
    return nullptr;
}

TEST_F(SaiachTest, the_menus_open_the_purchase_windows)
{
    const MenuItem* ach = menuItem(mainMenu(), "mnu_sai_ach");
    ASSERT_TRUE(ach);
    EXPECT_EQ(ach->caption, "&Achats fournisseurs");
    // windowFor resolves the window name for the item under "ST", opened through the registry as
    // the menu would.
    const QString open = windowFor(*ach, "ST");
    EXPECT_EQ(open, "QD_saiach");
    EXPECT_TRUE(qobject_cast<QD_saiach*>(WindowRegistry::instance().open(open)));

    const MenuItem* hist = menuItem(historyMenu(), "his_mnu_ach");
    ASSERT_TRUE(hist);
    EXPECT_TRUE(qobject_cast<QD_saiach_h*>(WindowRegistry::instance().open(windowFor(*hist, "ST"))));
}

TEST_F(SaiachTest, leaving_a_new_header_writes_nothing_and_browses_from_its_date)
{
    // One February and one April row; the browse shows both at first.
    fx::row(compta(), "AC", "01/02/2026", 1, 1);
    fx::row(compta(), "AC", "01/04/2026", 1, 1);
    EntryWindow* w = open("QD_saiach");
    ASSERT_EQ(w->DBGrid1->rowCount(), 2);
    click(w, "cmdajout2");
    type(w, "mskdte_mvt", "15/03/2026");
    type(w, "txtmvt_lib", "BROUILLON");
    // Abandoning a header never validated writes nothing and filters the browse from its date,
    // 15/03/2026, which keeps the April row only.
    click(w, "cmdsup_bqe");
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_FALSE(shown(w->Frame3));
    EXPECT_EQ(w->seldate->text(), "15/03/2026");
    EXPECT_EQ(w->DBGrid1->rowCount(), 1);
    EXPECT_EQ(fx::count(compta()), 2);
    EXPECT_TRUE(w->close()) << "no piece open: the window closes";
}

TEST_F(ClosedMonthTest, the_picker_gives_the_account_back_to_the_window_that_asked)
{
    if (!WindowRegistry::instance().has("QD_plan"))
        WindowRegistry::instance().add("QD_plan", [] { return new PlanStub; });
    // Two windows are open at once; the picker must hide and answer only the one that asked.
    EntryWindow* open_ = open("QD_saiach");
    EntryWindow* w = open("QD_saiach_h");
    click(w, "cmdajout2");
    header(w, "05/03/2026", "DU", "FACTURE", "100");
    type(w, "txtmvt_cpt", "6072");
    leave(w->Combo2);
    ASSERT_EQ(account_picker::caller(), w);
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(open_->isHidden()) << "the open-period window is left alone";
    co.account("607200000", "Achats divers");
    account_picker::finish("607200000");
    EXPECT_FALSE(w->isHidden());
    enter(w->Combo2);  // the chooser getting the focus takes the account back too
    EXPECT_EQ(w->txtmvt_cpt->text(), "607200000");
    EXPECT_EQ(w->Combo2->currentText(), "607200000 # Achats divers");
    EXPECT_TRUE(shown(w->cmdsuite)) << "the button stays until pressed";
    // The open-period window's line box stays empty.
    EXPECT_TRUE(open_->txtmvt_cpt->text().isEmpty());
}

TEST(SaiachProfileWY, analytic_codes_carry_over_and_lists_follow_the_profile)
{
    // The WY profile changes list order: suppliers by code in the full list, by name once
    // narrowed, and axis 2 by label, so Atelier comes before Bureau.
    Company co("WY");
    co.journal("AC", "ACHATS", "A");
    co.account("601000000", "Achats matieres");
    co.account("607000000", "Achats de marchandises");
    suppliers::add(co, "000200", "ALPHA", "NANTES");
    suppliers::add(co, "000100", "BETA", "BREST");
    co.analytic("1", "A12", "Atelier");
    co.analytic("2", "A", "Bureau");
    co.analytic("2", "B", "Atelier");
    ctx.lib_ana1 = "Section";
    ctx.lib_ana2 = "Site";
    EntryWindow* w = open("QD_saiach");
    EXPECT_EQ(w->Combo7->itemText(0), "000100 # BETA # BREST") << "suppliers in code order";
    EXPECT_EQ(w->anaList[1]->itemText(1), "B # Atelier") << "axis 2 in label order";

    click(w, "cmdajout2");
    header(w, "05/03/2026", "AL", "FACTURE", "30");
    EXPECT_EQ(w->txtmvt_cpt_tiers->text(), "000200 # ALPHA # NANTES") << "a narrowed list is in name order";
    line(w, "601", "10", "A12");
    line(w, "601", "20");
    click(w, "cmdsup");
    click(w, "cmdajout2");
    header(w, "06/03/2026", "AL", "FACTURE", "5");
    const Database db = co.compta();
    EXPECT_EQ(fx::stored(db, EntryKey{"AC", "20260305", 1}, 3)["mvt_ana1"].toString(), "A12") << "the next line";
    EXPECT_EQ(fx::stored(db, EntryKey{"AC", "20260306", 2}, 1)["mvt_ana1"].toString(), "A12") << "the next piece";
}
}
