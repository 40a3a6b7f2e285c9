// Adding, changing and deleting customers through the customer window, with the
// numbering of each profile and the follow-ups of profiles KX and VQ.
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/widgets/QueryGrid.h"
#include "tests/support/Customers.h"
#include "tests/support/ScriptedUi.h"
#include "thirdparty/QD_cltges.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Thin lookups by object name keep each test step to one line; gui::ctl does the typed search.
QLineEdit* edit(QWidget* w, const char* name) { return gui::ctl<QLineEdit>(w, name); }
QComboBox* list(QWidget* w, const char* name) { return gui::ctl<QComboBox>(w, name); }
using gui::click;
// The tests read a visible Frame100 group box as the window being on a record, and a hidden one as
// the window being back on its list.
bool onRecord(QWidget* w) { return !w->findChild<QGroupBox*>("Frame100")->isHidden(); }
// Names such as "Option1(1)" are plain object names whose parentheses are part of the string, not
// an index argument.
QRadioButton* option(QWidget* w, const char* name) { return gui::ctl<QRadioButton>(w, name); }

// Selects the grid row of that code.
void select(QWidget* w, const QString& code)
{
    // Rows are compared on the text of their clt_cod column, and the first match becomes the
    // current row.
    auto* g = w->findChild<QueryGrid*>("DBGrid1");
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->text(r, "clt_cod") == code) {
            g->setCurrentRow(r);
            return;
        }
    // FAIL() only returns from select itself, so the calling test goes on after recording the
    // fatal failure.
    FAIL() << "no row " << code.toStdString();
}
}

// Each case starts from a fresh company holding only its listed codes, then clicks add and checks
// the code the window proposes. For example, in "letters never counted", DEP001 and 00012A are
// skipped, so the highest number is 4 and 000005 is proposed. For KX, 780003 and 990001 are
// ignored, so 41 + 1 gives 000042. QZ on site A counts only its own range, so 000009 is ignored
// and 450001 is proposed. Site B proposes the lowest free code once 449999 is taken. Site 99
// counts every code.
TEST(CustomerMaintenance, NumberingPerProfileAndSite)
{
    const struct {
        const char* name;
        const char* profile;
        const char* site;      // ctx.mot_dossier: "11" A, "22" B, "33" C
        QStringList codes;     // existing codes
        const char* proposed;
    } cases[] = {
        {"first customer", "ST", "", {}, "000001"},
        {"highest plus one", "ST", "", {"000007", "000003"}, "000008"},
        {"letters never counted", "ST", "", {"000004", "DEP001", "00012A"}, "000005"},
        {"KX below 780000", "KX", "", {"000041", "780003", "990001"}, "000042"},
        {"QZ site A first code of its range", "QZ", "11", {"000009"}, "450001"},
        {"QZ site A", "QZ", "11", {"450120", "720001"}, "450121"},
        {"QZ site B top taken: lowest free", "QZ", "22", {"449999", "000010", "450001"}, "000001"},
        {"QZ site B full top: lowest free", "QZ", "22", {"000001", "000002", "449999"}, "000003"},
        {"QZ site C", "QZ", "33", {"720005", "DEP004"}, "720006"},
        {"QZ other site: every code", "QZ", "99", {"720005"}, "720006"},
    };
    for (const auto& tc : cases) {
        // Every failure inside this iteration is reported with the case name, since all cases
        // share one loop body.
        SCOPED_TRACE(tc.name);
        Company c(QString::fromLatin1(tc.profile));
        // The KX ledger is prepared before parameters, the same order every KX test here uses.
        if (QString::fromLatin1(tc.profile) == "KX")
            customers::kxLedger(c);
        customers::sites(QString::fromLatin1(tc.site));
        customers::parameters(c);
        for (const QString& code : tc.codes)
            customers::add(c, code, "CLIENT " + code);
        // The window is opened only after every code is inserted, so its grid and numbering see
        // them all.
        QD_cltges* w = customers::open();
        click(w, "cmdajout");
        EXPECT_TRUE(onRecord(w));
        EXPECT_EQ(edit(w, "Txtcod")->text(), QString::fromLatin1(tc.proposed));
        EXPECT_TRUE(ctx.mode_ajout_clt);
        // Adding must raise no message at all, and the last text is printed if one appears.
        EXPECT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
        // The test owns the window and deletes it so the next case opens a new one.
        delete w;
    }
}

TEST(CustomerMaintenance, NewCustomerIsWrittenWithItsDefaultsThenModified)
{
    Company c;
    customers::parameters(c);
    QD_cltges* w = customers::open();
    click(w, "cmdajout");
    // keyClicks types the name key by key, and leaving the field then turns each apostrophe into a
    // space, so "L'ATELIER D'ART" becomes "L ATELIER D ART".
    QTest::keyClicks(edit(w, "Txtnom"), "L'ATELIER D'ART");
    customers::leave(edit(w, "Txtnom"));
    EXPECT_EQ(edit(w, "Txtnom")->text(), "L ATELIER D ART");
    edit(w, "Txtvil")->setText("SETE");
    click(w, "cmdvalide");
    // The add path ends with the same confirmation text as a modification.
    EXPECT_EQ(sui().lastText(), "Modification effectuée");

    // With no customers present, the new customer gets 000001, and its expected account is 411
    // followed by that code.
    const QVariantMap r = customers::row(c, "000001");
    ASSERT_FALSE(r.isEmpty());
    const std::pair<const char*, QVariant> expected[] = {
        {"clt_nom", "L ATELIER D ART"}, {"clt_cpt", "411000001"}, {"clt_rglt", "01"}, {"clt_exp", "N"},
        {"clt_trt", "L"}, {"clt_cdf", "000"}, {"clt_cdsf", "000"}, {"clt_rep", "00"}, {"clt_tar", "1"},
        {"clt_rem", 0.0}, {"clt_crem", "0"}, {"clt_exem", "0"}, {"clt_enc", 0.0}, {"clt_pf1", "O"},
        {"clt_pf2", "O"}, {"clt_pf3", "O"}, {"clt_bl", "O"}, {"clt_edtr", "N"}, {"clt_rbl", "O"},
        {"clt_ad1", ""}, {"clt_memo", ""}};
    // The field name is streamed into each failure so a wrong default points at its column.
    for (const auto& [f, v] : expected)
        EXPECT_EQ(r.value(f), v) << f;
    // Fields of other profiles are not written.
    for (const char* f : {"clt_csg", "clt_tsp", "clt_concess", "clt_comm", "clt_chemin", "clt_histo", "clt_datcre"})
        EXPECT_TRUE(r.value(f).isNull()) << f;

    // The window is now in modify mode on the new customer: validating again updates it.
    EXPECT_FALSE(ctx.mode_ajout_clt);
    // After the first validation the window stays on the record in modify mode with the code
    // locked, so the next validation updates the row instead of inserting a second one.
    EXPECT_TRUE(ctx.mode_modif_clt);
    EXPECT_FALSE(edit(w, "Txtcod")->isEnabled());
    edit(w, "Txtvil")->setText("AGDE");
    click(w, "cmdvalide");
    EXPECT_EQ(sui().lastText(), "Modification effectuée");
    // A count of one row proves the second validation did not insert again.
    EXPECT_EQ(customers::count(c.talvero(), "strclient"), 1);
    EXPECT_EQ(customers::row(c, "000001").value("clt_vil"), "AGDE");
}

// Each case types a valid name and address, spoils one field, and validates. The refusal must show
// its message, write no row beyond the existing 000005, and keep the window on the record with the
// address still typed. Some expected messages begin with a space, and the comparison includes it.
TEST(CustomerMaintenance, RefusalsKeepWhatWasTypedAndWriteNothing)
{
    const struct {
        const char* name;
        std::function<void(QWidget*)> act;
        const char* message;
    } cases[] = {
        {"name missing", [](QWidget* w) { edit(w, "Txtnom")->clear(); }, " Nom obligatoire"},
        {"code missing", [](QWidget* w) { edit(w, "Txtcod")->clear(); }, " N° Client obligatoire"},
        {"existing code", [](QWidget* w) { edit(w, "Txtcod")->setText("5"); }, "Ce code existe déjà"},
        {"tariff 0", [](QWidget* w) { edit(w, "Txttar")->setText("0"); }, "des codes sont inconnus, validation impossible"},
        {"tariff 21", [](QWidget* w) { edit(w, "Txttar")->setText("21"); }, "des codes sont inconnus, validation impossible"},
        {"tariff empty", [](QWidget* w) { edit(w, "Txttar")->clear(); }, "des codes sont inconnus, validation impossible"},
        {"unknown family", [](QWidget* w) {
             // The test calls cherche_famille after setting the text so that family 999 goes
             // through the window's own lookup before validation.
             edit(w, "Txtcdf")->setText("999");
             static_cast<QD_cltges*>(w)->cherche_famille();
         },
         "des codes sont inconnus, validation impossible"},
        {"outstanding no number", [](QWidget* w) { edit(w, "txtenc")->setText("abc"); }, nullptr},
    };
    // A null message means the case expects the generic error text, checked only by its prefix.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Company c;
        customers::parameters(c);
        customers::add(c, "000005", "EXISTANT");
        QD_cltges* w = customers::open();
        click(w, "cmdajout");
        edit(w, "Txtnom")->setText("NOUVEAU");
        edit(w, "Txtad1")->setText("1 RUE DU PORT");
        // The spoiling action runs after the valid fields are set, so it is the only thing that
        // can cause the refusal.
        tc.act(w);
        click(w, "cmdvalide");
        if (tc.message)
            EXPECT_EQ(sui().lastText(), QString::fromUtf8(tc.message));
        else
            EXPECT_TRUE(sui().lastText().startsWith("L'erreur suivante s'est produite:")) << sui().lastText().toStdString();
        // One row means only the pre-existing EXISTANT customer is in strclient.
        EXPECT_EQ(customers::count(c.talvero(), "strclient"), 1);
        EXPECT_TRUE(onRecord(w));
        EXPECT_EQ(edit(w, "Txtad1")->text(), "1 RUE DU PORT");
        delete w;
    }
}

// Leaving the code field checks it straight away in add mode, without waiting for validation.
TEST(CustomerMaintenance, CodeLeftInAddModeWarnsAndStaysOnTheRecord)
{
    Company c;
    customers::parameters(c);
    customers::add(c, "000005", "EXISTANT");
    QD_cltges* w = customers::open();
    click(w, "cmdajout");
    edit(w, "Txtnom")->setText("NOUVEAU");
    edit(w, "Txtcod")->setText("5");
    customers::leave(edit(w, "Txtcod"));
    // A numeric code is padded to six digits on leaving, so "5" becomes 000005 and collides with
    // the existing customer.
    EXPECT_EQ(edit(w, "Txtcod")->text(), "000005");
    EXPECT_EQ(sui().lastText(), "Ce code existe déjà");
    EXPECT_TRUE(onRecord(w));
    EXPECT_EQ(edit(w, "Txtnom")->text(), "NOUVEAU");
    edit(w, "Txtcod")->setText("A12");
    customers::leave(edit(w, "Txtcod"));
    // A code with letters keeps its text unpadded.
    EXPECT_EQ(edit(w, "Txtcod")->text(), "A12");
}

// In profile KX, 780010 lies at or above the 780000 bound that numbering ignores, and validation
// refuses it with nothing written.
TEST(CustomerMaintenance, KxCodeOutsideItsRangeIsRefused)
{
    Company c(QStringLiteral("KX"));
    customers::kxLedger(c);
    customers::parameters(c);
    QD_cltges* w = customers::open();
    click(w, "cmdajout");
    edit(w, "Txtcod")->setText("780010");
    edit(w, "Txtnom")->setText("FUEL");
    list(w, "Combo1")->setCurrentIndex(1);
    click(w, "cmdvalide");
    EXPECT_TRUE(sui().lastText().startsWith("Ce code est hors de la tranche de numérotation"));
    EXPECT_EQ(customers::count(c.talvero(), "strclient"), 0);
}

// Customer 000002 carries "FICHE SUPPRIMEE" in clt_resp, which marks it as deleted while its row
// stays in the table.
TEST(CustomerMaintenance, ModifyShowsTheRecordAndRefusesADeletedOne)
{
    Company c;
    customers::parameters(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_exp", "O"}, {"clt_trt", "T"},
                       {"clt_rem", 5.0}, {"clt_enc", 1500.5}, {"clt_rglt", "07"}, {"clt_cdf", "010"},
                       {"clt_pf1", "o"}, {"clt_rbl", "O"}});
    customers::add(c, {{"clt_cod", "000002"}, {"clt_nom", "BETA"}, {"clt_resp", "FICHE SUPPRIMEE"}});
    QD_cltges* w = customers::open();
    select(w, "000002");
    click(w, "cmdmodifier");
    EXPECT_EQ(sui().lastText(), "Impossible cette fiche est supprimée");
    EXPECT_FALSE(onRecord(w));
    // After the refusal the grid holds only the refused row, and cancel brings the full list back
    // so 000001 can be selected.
    EXPECT_EQ(customers::gridCodes(w), QStringList{"000002"});

    click(w, "cmdannule");
    select(w, "000001");
    click(w, "cmdmodifier");
    ASSERT_TRUE(onRecord(w));
    EXPECT_TRUE(ctx.mode_modif_clt);
    EXPECT_FALSE(edit(w, "Txtcod")->isEnabled());
    // Stored "O" for export checks the second button of Option1, and "T" checks the first button
    // of Option6.
    EXPECT_TRUE(option(w, "Option1(1)")->isChecked());   // export "Oui"
    EXPECT_TRUE(option(w, "Option6(0)")->isChecked());   // "Traite"
    // The discount 5.0 is shown with a comma and two digits on each side, while the outstanding
    // amount 1500.5 keeps its single decimal.
    EXPECT_EQ(edit(w, "Txtrem")->text(), "05,00");
    EXPECT_EQ(edit(w, "txtenc")->text(), "1500,5");
    // Payment mode 07 is not in its table, so the combo shows the "Inconnu" entry while Txtrglt
    // still holds 07.
    EXPECT_EQ(list(w, "Combo2")->currentText(), "Inconnu - Créer ce mode de règlement");
    EXPECT_EQ(edit(w, "Txtrglt")->text(), "07");
    EXPECT_EQ(list(w, "Combo3")->currentText(), "010 # GARAGES");
    // Only an upper-case "O" checks the box, so the stored lower-case "o" shows as unchecked.
    EXPECT_FALSE(w->findChild<QCheckBox*>("Check1")->isChecked());   // lower-case o counts as no
    EXPECT_TRUE(w->findChild<QCheckBox*>("Check6")->isChecked());

    // A stored payment mode missing from its table refuses the validation.
    click(w, "cmdvalide");
    // The unknown payment mode blocks validation even though the record was loaded as stored.
    EXPECT_EQ(sui().lastText(), "des codes sont inconnus, validation impossible");
    // Picking entry 1 puts its code 02 into Txtrglt, which clears the unknown-code refusal.
    customers::pick(list(w, "Combo2"), 1);
    EXPECT_EQ(edit(w, "Txtrglt")->text(), "02");
    click(w, "cmdvalide");
    EXPECT_EQ(sui().lastText(), "Modification effectuée");
    const QVariantMap r = customers::row(c, "000001");
    EXPECT_EQ(r.value("clt_rglt"), "02");
    EXPECT_EQ(r.value("clt_trt"), "T");
    EXPECT_EQ(r.value("clt_enc"), 1500.5);
    // The unchecked box is written back as "N", so the stored "o" turns into "N" after saving.
    EXPECT_EQ(r.value("clt_pf1"), "N");
}

// Answers are queued before the click and used in order. The first answer confirms the deletion.
// The second answer, Yes, keeps the row marked "FICHE SUPPRIMEE", and No removes it. Answering No
// to the first question changes nothing.
TEST(CustomerMaintenance, DeleteSoftOrHard)
{
    const struct {
        const char* name;
        const char* profile;
        std::vector<Answer> answers;
        bool kept;
    } cases[] = {
        {"No to the first question", "ST", {Answer::No}, true},
        {"kept for the accounts", "ST", {Answer::Yes, Answer::Yes}, true},
        {"removed", "ST", {Answer::Yes, Answer::No}, false},
        {"KX kept", "KX", {Answer::Yes, Answer::Yes}, true},
        {"KX removed", "KX", {Answer::Yes, Answer::No}, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        const bool kx = QString::fromLatin1(tc.profile) == "KX";
        Company c(QString::fromLatin1(tc.profile));
        if (kx)
            customers::kxLedger(c);
        // Delivery day and the clt_edt flag are set so the test can see the KX soft delete reset
        // them.
        customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_tour1", "Lundi"}, {"clt_edt", "O"}});
        customers::add(c, "000002", "BETA");
        customers::insert(c.talvero(), "strtarspe", {{"tar_clt", "000001"}, {"tar_ref", "BIERE"}});
        customers::insert(c.db("typecde.mdb"), "strtyplig", {{"fac_no", "000001"}, {"fac_lg", "001"}});
        QD_cltges* w = customers::open();
        select(w, "000001");
        for (Answer a : tc.answers)
            sui().answers.push_back(a);
        click(w, "cmdsupprime");
        // front() checks the confirmation question even when a second question follows it.
        EXPECT_EQ(sui().messages.front().text, "Etes-vous sûr de vouloir supprimer le client 000001 ? ");
        EXPECT_FALSE(onRecord(w));
        const QVariantMap r = customers::row(c, "000001");
        EXPECT_EQ(!r.isEmpty(), tc.kept);
        // Two queued answers mean the deletion was confirmed, whichever way the second question
        // went.
        const bool asked = tc.answers.size() == 2;
        if (asked && tc.kept) {
            EXPECT_EQ(r.value("clt_resp"), "FICHE SUPPRIMEE");
            EXPECT_EQ(r.value("clt_tour1"), kx ? "Inconnu" : "Lundi");
            EXPECT_EQ(r.value("clt_edt"), kx ? "N" : "O");
        }
        if (!asked) {
            EXPECT_TRUE(r.value("clt_resp").isNull());
        }
        // Special prices in strtarspe and strtyplig lines in typecde.mdb are removed only for a
        // confirmed KX deletion, whether its row is kept or not. ST leaves them in place.
        const int left = asked && kx ? 0 : 1;
        EXPECT_EQ(customers::count(c.talvero(), "strtarspe"), left);
        EXPECT_EQ(customers::count(c.db("typecde.mdb"), "strtyplig"), left);
        // The other customer must come through each deletion untouched.
        EXPECT_EQ(customers::row(c, "000002").value("clt_nom"), "BETA");
        delete w;
    }
}

// With no customers, neither modify nor delete may open a record or show any message.
TEST(CustomerMaintenance, EmptyListChangesNothing)
{
    Company c;
    QD_cltges* w = customers::open();
    click(w, "cmdmodifier");
    click(w, "cmdsupprime");
    EXPECT_FALSE(onRecord(w));
    EXPECT_TRUE(sui().messages.empty());
}

TEST(CustomerMaintenance, NavigationFollowsTheListAndStopsAtItsEnds)
{
    Company c;
    for (const auto& [code, name] : {std::pair{"000001", "CHARLIE"}, {"000002", "ALPHA"}, {"000003", "BRAVO"}})
        customers::add(c, code, name);
    // The grid is sorted by name, so 000002 (ALPHA) comes first and 000001 (CHARLIE) comes last.
    QD_cltges* w = customers::open();   // by name: ALPHA, BRAVO, CHARLIE
    select(w, "000002");
    click(w, "cmdmodifier");
    // Going back from the first row stays on ALPHA instead of wrapping around.
    click(w, "cmdprecedent");
    EXPECT_EQ(edit(w, "Txtnom")->text(), "ALPHA");
    click(w, "cmdsuivant");
    EXPECT_EQ(edit(w, "Txtnom")->text(), "BRAVO");
    click(w, "cmdsuivant");
    click(w, "cmdsuivant");
    // The second next at the last row stays on CHARLIE.
    EXPECT_EQ(edit(w, "Txtnom")->text(), "CHARLIE");
    EXPECT_TRUE(ctx.mode_modif_clt);

    // Another window's list query in the run context is not this window's.
    ctx.req_liste = "select * from strfournis";
    click(w, "cmdannule");
    // Cancel reloads the grid with its own name-ordered query and ignores the foreign query placed
    // in ctx.req_liste.
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000002", "000003", "000001"}));

    click(w, "cmdajout");
    // In add mode, previous moves to the last grid row but leaves the window in add mode.
    click(w, "cmdprecedent");   // the new code is in no row: the last row
    EXPECT_EQ(edit(w, "Txtnom")->text(), "CHARLIE");
    EXPECT_TRUE(ctx.mode_ajout_clt);
}

// A KX customer keeps fields the form does not edit and has family-dependent follow-ups: document
// lines and one analytic row of type 3 in the ledger's compta.mdb.
TEST(CustomerMaintenance, KxFollowUps)
{
    Company c(QStringLiteral("KX"));
    const QString ledger = customers::kxLedger(c);
    customers::parameters(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "BAR DU PORT"}, {"clt_vil", "SETE"}, {"clt_cdf", "010"},
                       {"clt_cdsf", "000"}, {"clt_tour1", "Mardi"}, {"clt_edt_rel", "JW"}, {"clt_d4", "T"},
                       {"clt_consig", 12.5}, {"clt_deconsig", 3.25}, {"clt_tar", "3"}, {"clt_rglt", "01"},
                       {"clt_crem", "0"}, {"clt_rep", "00"}, {"clt_rem", 0.0}, {"clt_enc", 0.0}, {"clt_exem", "0"}});
    const Database vente = c.db("vente.mdb"), historic = c.db("historic.mdb");
    customers::insert(vente, "strfaclig", {{"fac_cde", "000001"}, {"fac_no", "000100"}, {"fac_lg", "001"}, {"fac_cfm", "010"}});
    customers::insert(historic, "strfaclig", {{"fac_cde", "000001"}, {"fac_no", "059020"}, {"fac_lg", "001"}, {"fac_cfm", "010"}});
    customers::insert(historic, "strfaclig", {{"fac_cde", "000001"}, {"fac_no", "059021"}, {"fac_lg", "001"}, {"fac_cfm", "010"}});

    QD_cltges* w = customers::open();
    select(w, "000001");
    click(w, "cmdmodifier");
    EXPECT_TRUE(option(w, "Option12(3)")->isChecked());
    EXPECT_TRUE(option(w, "Option13(1)")->isChecked());
    EXPECT_EQ(list(w, "Combo1")->currentText(), "Mardi");
    // The shown difference is the deposit minus the return, 12.5 − 3.25 = 9.25, written with a
    // comma.
    EXPECT_EQ(edit(w, "txtdiffconsig")->text(), "9,25");
    EXPECT_TRUE(option(w, "Option8(0)")->isChecked());   // special prices Null: "Oui"

    // Unchanged family: no rewrite; the axis-3 row is added once.
    click(w, "cmdvalide");
    // Validating without changing the family must not start the update of document lines.
    EXPECT_FALSE(sui().texts().contains("maj lignes de facture"));
    const Database kx = Database::open(ledger + "compta.mdb");
    EXPECT_EQ(customers::count(kx, "stranalytique", "ana_typ = '3' and ana_code = '000001'"), 1);
    // The analytic label is the name and the city joined by " # ".
    EXPECT_EQ(kx.scalar("select ana_lib from stranalytique where ana_code = '000001'").toString(), "BAR DU PORT # SETE");

    // Changed family: the document lines follow, and the analytic row is rewritten, not doubled.
    customers::pick(list(w, "Combo3"), list(w, "Combo3")->findText("020 # PARTICULIERS"));
    edit(w, "Txtvil")->setText("AGDE");
    click(w, "cmdvalide");
    EXPECT_TRUE(sui().texts().contains("maj lignes de facture"));
    // The vente.mdb line follows the new family.
    EXPECT_EQ(vente.scalar("select fac_cfm from strfaclig").toString(), "020");
    // Of the two historic.mdb lines, only 059021 follows the new family, while 059020 keeps 010.
    EXPECT_EQ(historic.scalar("select fac_cfm from strfaclig where fac_no = '059020'").toString(), "010");
    EXPECT_EQ(historic.scalar("select fac_cfm from strfaclig where fac_no = '059021'").toString(), "020");
    // The analytic row is updated in place, so there is still exactly one row, now with the AGDE
    // label.
    EXPECT_EQ(customers::count(kx, "stranalytique", "ana_typ = '3' and ana_code = '000001'"), 1);
    EXPECT_EQ(kx.scalar("select ana_lib from stranalytique where ana_code = '000001'").toString(), "BAR DU PORT # AGDE");
    const QVariantMap r = customers::row(c, "000001");
    EXPECT_EQ(r.value("clt_edt_rel"), "JW");
    EXPECT_EQ(r.value("clt_d4"), "T");
    EXPECT_EQ(r.value("clt_tsp"), "O");
    // Fields missing from the form keep their stored values, and clt_tsp is written as "O".
    EXPECT_EQ(r.value("clt_consig"), 12.5);
}

// For VQ the outstanding field is relabelled "% Commission". A changed rate asks whether to update
// the customer's existing invoices, and agreeing rewrites each fac_taux and recomputes fac_comm
// from fac_mon_comm at the new rate. For example, 200 × 7.5 % = 15.0, and 1234.56 × 7.5 % =
// 92.592, which is stored as 92.59. Invoice 3 belongs to 000002 and keeps its 5.0.
TEST(CustomerMaintenance, VqCommissionRateRewritesTheInvoices)
{
    const struct {
        const char* name;
        const char* typed;
        Answer answer;
        bool asked;
        double taux, comm1, comm2;
    } cases[] = {
        {"changed and agreed", "7,5", Answer::Yes, true, 7.5, 15.0, 92.59},
        {"changed and refused", "7,5", Answer::No, true, 5, 10, 0},
        {"same number typed again", "5,0", Answer::Yes, false, 5, 10, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Messages are cleared so the question check sees only this case's texts.
        sui().messages.clear();
        Company c(QStringLiteral("VQ"));
        customers::parameters(c);
        customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "NEGOCE"}, {"clt_enc", 5.0}, {"clt_rem", 0.0},
                           {"clt_rglt", "01"}, {"clt_cdf", "000"}, {"clt_cdsf", "000"}, {"clt_rep", "00"},
                           {"clt_crem", "0"}, {"clt_tar", "1"}});
        const Database negoce = c.db("negoce.mdb");
        customers::insert(negoce, "strfacture", {{"fac_no", "1"}, {"fac_cod_clt", "000001"}, {"fac_taux", 5.0},
                                                 {"fac_mon_comm", 200.0}, {"fac_comm", 10.0}});
        customers::insert(negoce, "strfacture", {{"fac_no", "2"}, {"fac_cod_clt", "000001"}, {"fac_taux", 5.0},
                                                 {"fac_mon_comm", 1234.56}, {"fac_comm", 0.0}});
        customers::insert(negoce, "strfacture", {{"fac_no", "3"}, {"fac_cod_clt", "000002"}, {"fac_taux", 5.0},
                                                 {"fac_mon_comm", 100.0}, {"fac_comm", 5.0}});
        QD_cltges* w = customers::open();
        EXPECT_EQ(w->findChild<QLabel*>("Label17")->text(), "% Commission");
        select(w, "000001");
        click(w, "cmdmodifier");
        // "5,0" is read as the same number as the stored 5.0, so no question is asked and the
        // queued Yes goes unused.
        edit(w, "txtenc")->setText(QString::fromLatin1(tc.typed));
        sui().answers.push_back(tc.answer);
        click(w, "cmdvalide");
        EXPECT_EQ(sui().texts().contains("Voulez-vous modifier le taux de commission des factures déjà saisies ? "),
                  tc.asked);
        // Whatever the answer, the customer itself is saved.
        EXPECT_EQ(sui().lastText(), "Modification effectuée");
        EXPECT_DOUBLE_EQ(negoce.scalar("select fac_taux from strfacture where fac_no = '1'").toDouble(), tc.taux);
        EXPECT_DOUBLE_EQ(negoce.scalar("select fac_comm from strfacture where fac_no = '1'").toDouble(), tc.comm1);
        EXPECT_DOUBLE_EQ(negoce.scalar("select fac_comm from strfacture where fac_no = '2'").toDouble(), tc.comm2);
        EXPECT_DOUBLE_EQ(negoce.scalar("select fac_comm from strfacture where fac_no = '3'").toDouble(), 5.0);
        delete w;
    }
}

// Each profile adds a customer the same way, then checks that only its own fields are written,
// with the other profiles' fields left null.
TEST(CustomerMaintenance, EachProfileWritesItsOwnFieldsOnly)
{
    const struct {
        const char* profile;
        std::vector<std::pair<const char*, const char*>> written;
        QStringList untouched;
    } cases[] = {
        {"ZK", {{"clt_adl4", ""}, {"clt_comm", "00"}}, {"clt_csg", "clt_histo", "clt_chemin", "clt_tour1"}},
        {"VQ", {{"clt_chemin", ""}, {"clt_csg", "N"}}, {"clt_comm", "clt_histo", "clt_tsp"}},
        {"WK", {{"clt_histo", "N"}}, {"clt_csg", "clt_comm", "clt_chemin"}},
        {"KX",
         {{"clt_ffac", "N"}, {"clt_csg", "N"}, {"clt_tsp", "O"}, {"clt_gra", "N"}, {"clt_tour1", "Lundi"},
          {"clt_edt", "N"}, {"clt_edt_rem", "N"}, {"clt_edt_rel", "00"}, {"clt_d4", "N"}},
         {"clt_comm", "clt_chemin", "clt_histo", "clt_consig", "clt_datcre"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.profile);
        Company c(QString::fromLatin1(tc.profile));
        if (QString::fromLatin1(tc.profile) == "KX")
            customers::kxLedger(c);
        customers::parameters(c);
        QD_cltges* w = customers::open();
        click(w, "cmdajout");
        edit(w, "Txtnom")->setText("NOUVEAU");
        // For KX, Combo1 at index 1 gives the clt_tour1 value "Lundi" expected below.
        list(w, "Combo1")->setCurrentIndex(1);
        click(w, "cmdvalide");
        EXPECT_EQ(sui().lastText(), "Modification effectuée");
        const QVariantMap r = customers::row(c, "000001");
        for (const auto& [f, v] : tc.written)
            EXPECT_EQ(r.value(f), QString::fromUtf8(v)) << f;
        for (const QString& f : tc.untouched)
            EXPECT_TRUE(r.value(f).isNull()) << f.toStdString();
        delete w;
    }
}
