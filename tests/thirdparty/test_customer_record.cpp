// The record face of the customer window: faces per profile, defaults, display
// of a stored record and the code look-ups beside the code boxes.
#include "common/core/RunContext.h"
#include "common/widgets/QueryGrid.h"
#include "tests/support/Customers.h"
#include "tests/support/ScriptedUi.h"
#include "thirdparty/QD_cltges.h"
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Fetches the named child as a line edit through gui::ctl; list, label and option below do the
// same for combo boxes, labels and radio buttons.
QLineEdit* edit(QWidget* w, const char* name) { return gui::ctl<QLineEdit>(w, name); }
QComboBox* list(QWidget* w, const char* name) { return gui::ctl<QComboBox>(w, name); }
QLabel* label(QWidget* w, const char* name) { return gui::ctl<QLabel>(w, name); }
using gui::click;
QRadioButton* option(QWidget* w, const char* name) { return gui::ctl<QRadioButton>(w, name); }
// True only when a child of that object name exists and its own hidden flag is clear. A name with
// no such child counts as hidden, so a misspelt name in a hidden list still passes.
bool shown(QWidget* w, const char* name)
{
    auto* c = w->findChild<QWidget*>(QString::fromLatin1(name));
    return c && !c->isHidden();
}
// Makes the grid row whose clt_cod equals code current, then presses cmdmodifier. With several
// matches the last one wins. With none the current row is left as it was and the record opened is
// that row.
void modify(QWidget* w, const QString& code)
{
    auto* g = w->findChild<QueryGrid*>("DBGrid1");
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->text(r, "clt_cod") == code)
            g->setCurrentRow(r);
    click(w, "cmdmodifier");
}
}

// Each case names controls that must be visible and others that must be hidden for one company
// profile, right after the window opens.
TEST(CustomerRecord, ControlsShownPerProfile)
{
    const struct {
        const char* profile;
        QStringList shown;
        QStringList hidden;
    } cases[] = {
        {"ST", {"cmdajout", "cmdhisto"},
         {"cmdtypcde", "Frame23", "Frame26", "Frame24", "Frame13", "Combo8", "Combo9", "Combo1", "Combo14", "txtadl4",
          "Combo70", "Combo80", "Combo90", "Check7", "Frame15", "Frame25"}},
        {"KX", {"cmdtypcde", "Frame23", "Frame26", "Frame20", "Frame15", "Combo1", "Combo14", "Frame25", "Check7"},
         {"Frame24", "Combo8", "Combo9", "selnomf", "Combo70"}},
        {"QZ", {"txtdatcre", "Combo9", "Txtcrempa", "Combo70", "Combo90"},
         {"Combo10", "Combo11", "Combo12", "Combo13", "Frame23", "Combo80"}},
        {"ZK", {"txtadl4", "Combo8", "txtcomm", "Combo80"}, {"Combo9", "Combo70", "Frame24"}},
        {"VQ", {"Frame24", "Frame13"}, {"Combo8", "Frame23"}},
        {"WK", {"Frame13"}, {"Frame24"}},
    };
    // Each pass builds its own company, so parameters and visibility from one profile cannot leak
    // into the next.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.profile);
        Company c(QString::fromLatin1(tc.profile));
        // KX needs its ledger set up before the window opens; without it the window reports an
        // error instead (see KxWithoutItsLedgerPathShowsTheErrorBox).
        if (QString::fromLatin1(tc.profile) == "KX")
            customers::kxLedger(c);
        customers::parameters(c);
        QD_cltges* w = customers::open();
        // Any message here would mean the profile's setup failed, and the visibility checks would
        // then be meaningless, so the loop stops.
        ASSERT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
        // The record frame stays hidden until a record is added or modified.
        EXPECT_FALSE(shown(w, "Frame100"));
        for (const QString& n : tc.shown)
            EXPECT_TRUE(shown(w, n.toLatin1())) << n.toStdString();
        for (const QString& n : tc.hidden)
            EXPECT_FALSE(shown(w, n.toLatin1())) << n.toStdString();
        // Opening leaves the shared context in neither add nor modify mode.
        EXPECT_FALSE(ctx.mode_ajout_clt || ctx.mode_modif_clt);
        delete w;
    }
}

// Without customers::kxLedger a KX window still opens but shows exactly one error box.
TEST(CustomerRecord, KxWithoutItsLedgerPathShowsTheErrorBox)
{
    Company c("KX");
    QD_cltges* w = customers::open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().lastText().startsWith("L'erreur suivante s'est produite:"));
}

// The site decides the defaults of a new QZ record: site 11 gives tariff 11, representative 08,
// subfamily 012 and the PV label "Edition PV11"; site 22 gives 1, 00, 000 and "Edition PV1".
TEST(CustomerRecord, QzSiteADefaultsAndCreationDate)
{
    const struct {
        const char* site;
        const char* tar;
        const char* rep;
        const char* sfam;
        const char* pv;
    } cases[] = {{"11", "11", "08", "012", "Edition PV11"}, {"22", "1", "00", "000", "Edition PV1"}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.site);
        Company c("QZ");
        customers::sites(QString::fromLatin1(tc.site));
        customers::parameters(c);
        // Stored with no clt_datcre, so the record display must cope with a missing creation date.
        customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "SANS DATE"}, {"clt_rem", 0.0}, {"clt_enc", 0.0}});
        QD_cltges* w = customers::open();
        EXPECT_EQ(label(w, "Label22")->text(), "Secteur");
        EXPECT_EQ(label(w, "Label9")->text(), QString::fromLatin1(tc.pv));
        modify(w, "000001");
        // A missing creation date shows as empty day, month and year around the slashes.
        EXPECT_EQ(label(w, "txtdatcre")->text(), "Créé le : //");
        click(w, "cmdannule");
        // Cancelling first returns to the list, so the add starts from a clean record rather than
        // the one just shown.
        click(w, "cmdajout");
        EXPECT_EQ(edit(w, "Txttar")->text(), tc.tar);
        EXPECT_EQ(edit(w, "Txtrep")->text(), tc.rep);
        EXPECT_EQ(edit(w, "Txtcdsf")->text(), tc.sfam);
        // A new record shows today as dd/MM/yyyy, while the stored value at clt_datcre is today as
        // yyyyMMdd.
        EXPECT_EQ(label(w, "txtdatcre")->text(), "Créé le : " + QDate::currentDate().toString("dd/MM/yyyy"));
        edit(w, "Txtnom")->setText("NOUVEAU");
        click(w, "cmdvalide");
        // The confirmation text is "Modification effectuée" even though the record is new.
        EXPECT_EQ(sui().lastText(), "Modification effectuée");
        const QVariantMap r = customers::row(c, edit(w, "Txtcod")->text());
        EXPECT_EQ(r.value("clt_datcre"), QDate::currentDate().toString("yyyyMMdd"));
        // A new QZ record stores nine zeros as its dealer (no dealer) and "N" in clt_csg.
        EXPECT_EQ(r.value("clt_concess"), "000000000");
        EXPECT_EQ(r.value("clt_csg"), "N");
        delete w;
    }
}

// Fields shown for one stored customer must not carry over into a new record added after it.
TEST(CustomerRecord, NewCustomerAfterAShownOneStartsFromTheDefaults)
{
    Company c("KX");
    customers::kxLedger(c);
    customers::parameters(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_exp", "O"}, {"clt_trt", "T"},
                       {"clt_rem", 0.0}, {"clt_enc", 0.0}, {"clt_mon_rel", 120.0}, {"clt_dat_rel", "05/01/2026"},
                       {"clt_tour1", "lundi"}, {"clt_gra", "O"}});
    customers::add(c, {{"clt_cod", "000002"}, {"clt_nom", "BRAVO"}, {"clt_rem", 0.0}, {"clt_enc", 0.0}});
    QD_cltges* w = customers::open();
    modify(w, "000001");
    // The amount 120.0 is shown without decimals, followed by the euro sign.
    EXPECT_EQ(label(w, "lblrelance")->text(), "Relance du : 05/01/2026 pour 120 €");
    EXPECT_EQ(list(w, "Combo1")->currentText(), "Inconnu");   // another case matches no item
    EXPECT_TRUE(option(w, "Option5(0)")->isChecked());
    // Moving to the next record, 000002, which has no dunning data, reduces the label to its bare
    // prefix.
    click(w, "cmdsuivant");
    EXPECT_EQ(edit(w, "Txtnom")->text(), "BRAVO");
    EXPECT_EQ(label(w, "lblrelance")->text(), "Relance du :");
    click(w, "cmdannule");
    click(w, "cmdajout");
    EXPECT_TRUE(option(w, "Option1(0)")->isChecked());   // export "Non"
    EXPECT_TRUE(option(w, "Option6(1)")->isChecked());   // "Lcr"
    EXPECT_TRUE(option(w, "Option5(1)")->isChecked());   // free goods "Non"
    EXPECT_TRUE(option(w, "Option8(0)")->isChecked());   // special prices "Oui"
    EXPECT_EQ(edit(w, "Txtnom")->text(), "");
    // The new code follows 000002, the highest stored code. It is also the row count plus one, so
    // this case cannot tell those two rules apart.
    EXPECT_EQ(edit(w, "Txtcod")->text(), "000003");
}

// Checks how each code list shows a stored code, what it writes back to the code box beside it,
// and the "Inconnu" marker item for codes that are not in the list's table.
TEST(CustomerRecord, CodeListsAndTheirMarkers)
{
    Company c("ZK");
    customers::parameters(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_rglt", "07"}, {"clt_cdf", "010"},
                       {"clt_crem", "B"}, {"clt_comm", "VN01"}, {"clt_rem", 0.0}, {"clt_enc", 0.0}});
    QD_cltges* w = customers::open();
    QComboBox* fam = list(w, "Combo3");
    // The family list ends with a marker item that offers to create the missing family.
    EXPECT_EQ(fam->itemText(fam->count() - 1), "Inconnu - Créer cette famille");
    EXPECT_EQ(list(w, "Combo6")->itemText(1), "A # 001 # 5,5");   // one item per row of a class
    modify(w, "000001");
    // Payment mode 07 is not in its table, so the list shows the marker while the code box keeps
    // 07.
    EXPECT_EQ(list(w, "Combo2")->currentText(), "Inconnu - Créer ce mode de règlement");
    EXPECT_EQ(edit(w, "Txtrglt")->text(), "07");
    EXPECT_EQ(list(w, "Combo8")->currentText(), "VN01 # VENDEUR NORD");
    // A class missing from its table shows the first item, and the stored class stays.
    EXPECT_EQ(list(w, "Combo6")->currentText(), "0 # 000 # 0");
    EXPECT_EQ(edit(w, "txtcrem")->text(), "B");

    // Passing through the lists without typing changes no stored code.
    for (const char* name : {"Combo2", "Combo3", "Combo6", "Combo8"})
        customers::leave(list(w, name));
    EXPECT_EQ(edit(w, "txtcrem")->text(), "B");
    EXPECT_EQ(edit(w, "Txtrglt")->text(), "07");

    // Picking the marker keeps the code; picking an item takes its code.
    customers::pick(fam, fam->count() - 1);
    EXPECT_EQ(edit(w, "Txtcdf")->text(), "010");
    // Item 2 of the family list carries code 020 in the parameters fixture.
    customers::pick(fam, 2);
    EXPECT_EQ(edit(w, "Txtcdf")->text(), "020");

    // Typed text: its first characters, or the code before "#" for the commercial.
    customers::typeInto(list(w, "Combo2"), "12 TRAITE");
    EXPECT_EQ(edit(w, "Txtrglt")->text(), "12");
    // No commercial ZZ exists, so the code box takes ZZ and the list falls back to its marker.
    customers::typeInto(list(w, "Combo8"), "ZZ # PERSONNE");
    EXPECT_EQ(edit(w, "txtcomm")->text(), "ZZ");
    EXPECT_EQ(list(w, "Combo8")->currentText(), "Inconnu - Créer ce commercial");
    // With nothing before the "#", the commercial code becomes empty.
    customers::typeInto(list(w, "Combo8"), "#");
    EXPECT_EQ(edit(w, "txtcomm")->text(), "");
    // The class code is the part before the first " # ": "A # 002 # 7" gives A.
    customers::typeInto(list(w, "Combo6"), "A # 002 # 7");
    EXPECT_EQ(edit(w, "txtcrem")->text(), "A");
    // None of these unknown or partial entries raises a message box.
    EXPECT_TRUE(sui().messages.empty());
}

// With no payment or class rows, the payment list holds only its marker, while the class list is
// empty and has no marker at all.
TEST(CustomerRecord, EmptyTablesAndTheDealer)
{
    Company c("QZ");
    customers::insert(c.talvero(), "strconcess", {{"con_cod", "000000123"}, {"con_nom", "GARAGE CENTRAL"},
                                                  {"con_cp", "34000"}, {"con_vil", "MONTPELLIER"}});
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_concess", "000000123"}, {"clt_rem", 0.0},
                       {"clt_enc", 0.0}});
    QD_cltges* w = customers::open();
    EXPECT_EQ(list(w, "Combo2")->count(), 1);
    EXPECT_EQ(list(w, "Combo2")->currentText(), "Inconnu - Créer ce mode de règlement");
    EXPECT_EQ(list(w, "Combo6")->count(), 0);
    EXPECT_EQ(list(w, "Combo6")->currentText(), "");
    modify(w, "000001");
    // A stored dealer code checks the first dealer option and shows "code # name # postcode town".
    EXPECT_TRUE(option(w, "Option7(0)")->isChecked());
    EXPECT_EQ(list(w, "Combo7")->currentText(), "000000123 # GARAGE CENTRAL # 34000 MONTPELLIER");
    // Choosing the second option writes nine zeros as the dealer code and shows the no-dealer
    // text.
    option(w, "Option7(1)")->click();
    EXPECT_EQ(edit(w, "txtconcess")->text(), "000000000");
    EXPECT_EQ(list(w, "Combo7")->currentText(), "Ce client ne dépend pas d'un concessionnaire");
    customers::pick(list(w, "Combo7"), 0);
    EXPECT_EQ(edit(w, "txtconcess")->text(), "000000123");
    // The item just before the last one also sets the nine-zero no-dealer code.
    customers::pick(list(w, "Combo7"), list(w, "Combo7")->count() - 2);
    EXPECT_EQ(edit(w, "txtconcess")->text(), "000000000");
    // "Oui" with no dealer chosen, like an unknown code, refuses the record.
    option(w, "Option7(0)")->click();
    click(w, "cmdvalide");
    EXPECT_EQ(sui().lastText(), "des codes sont inconnus, validation impossible");
}

// Leaving the tariff box checks the typed code against the profile (and, for QZ, the site). In the
// listed cases ST rejects 0, empty and 21 but accepts 20 and 9; KX accepts 10 but rejects 9 and
// 12; QZ site 11 accepts only 11 of 10 and 11; site 22 rejects 11.
TEST(CustomerRecord, TariffWarnings)
{
    const struct {
        const char* profile;
        const char* site;
        const char* typed;
        const char* message;   // null: none
    } cases[] = {
        {"ST", "", "0", "code tarif faux"},       {"ST", "", "", "code tarif faux"},
        {"ST", "", "21", "code tarif faux"},      {"ST", "", "20", nullptr},
        {"KX", "", "9", "Code tarif incorrect"},  {"KX", "", "10", nullptr},
        {"KX", "", "12", "Code tarif incorrect"}, {"QZ", "11", "10", "Code tarif incorrect"},
        {"QZ", "11", "11", nullptr},              {"QZ", "22", "11", "Code tarif incorrect"},
        {"ST", "", "9", nullptr},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.profile) + " " + tc.typed);
        Company c(QString::fromLatin1(tc.profile));
        if (QString::fromLatin1(tc.profile) == "KX")
            customers::kxLedger(c);
        customers::sites(QString::fromLatin1(tc.site));
        QD_cltges* w = customers::open();
        // Messages from opening are cleared so that only those raised by leaving the box are
        // compared.
        sui().messages.clear();
        click(w, "cmdajout");
        edit(w, "Txttar")->setText(QString::fromLatin1(tc.typed));
        customers::leave(edit(w, "Txttar"));
        if (tc.message)
            EXPECT_EQ(sui().texts(), QStringList{QString::fromLatin1(tc.message)});
        else
            EXPECT_TRUE(sui().messages.empty());
        // A warning never clears or changes what was typed.
        EXPECT_EQ(edit(w, "Txttar")->text(), QString::fromLatin1(tc.typed));
        delete w;
    }
}

// The standard-order grid lists only the lines of the current customer's order number, sorted by
// article and then by fac_cok, and the button toggles it.
TEST(CustomerRecord, KxStandardOrderLinesToggle)
{
    Company c("KX");
    customers::kxLedger(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA"}, {"clt_rem", 0.0}, {"clt_enc", 0.0}});
    const Database typecde = c.db("typecde.mdb");
    // Three lines belong to order 000001. The line of order 000002 must not appear in customer
    // 000001's grid.
    for (const auto& [no, art, cok] : {std::tuple{"000001", "BIERE", "033"}, {"000001", "BIERE", "025"},
                                       {"000001", "ALE", "050"}, {"000002", "AAA", "001"}})
        customers::insert(typecde, "strtyplig", {{"fac_no", no}, {"fac_art", art}, {"fac_cok", cok}});
    QD_cltges* w = customers::open();
    modify(w, "000001");
    auto* grid = w->findChild<QueryGrid*>("DBGrid17");
    EXPECT_TRUE(grid->isHidden());
    click(w, "cmdtypcde");
    ASSERT_FALSE(grid->isHidden());
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows << grid->text(r, "fac_art") + "/" + grid->text(r, "fac_cok");
    // Sorted by article, then by fac_cok within BIERE: 025 comes before 033.
    EXPECT_EQ(rows, (QStringList{"ALE/050", "BIERE/025", "BIERE/033"}));
    EXPECT_EQ(grid->windowTitle(), "Les Lignes de la Commande Type du client : 000001");
    click(w, "cmdtypcde");
    EXPECT_TRUE(grid->isHidden());
    // After showing the grid again, moving to the next record hides it.
    click(w, "cmdtypcde");
    click(w, "cmdsuivant");
    EXPECT_TRUE(grid->isHidden());
}
