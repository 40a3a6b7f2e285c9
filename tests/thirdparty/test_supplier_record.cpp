// The supplier window: add, modify and delete with their refusals, the code form,
// the customer link and the profile VQ upgrades.
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/widgets/CodeCombo.h"
#include "common/widgets/QueryGrid.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/Suppliers.h"
#include "thirdparty/FouData.h"
#include "thirdparty/QD_fouges.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
using gui::click;
// Tests the supplier window QD_fouges by driving its buttons, boxes and grid and then reading back
// the database and the scripted message box. The tests cover code padding, the code proposed on
// add, refused validations, modify and delete, the customer link list, and the column upgrades
// done on opening under profile VQ. The window switches between the grid and the record frame, and
// recordShown tells which one is up. The add or modify state is kept in ctx.mode_ajout_fou and
// ctx.mode_modif_fou. sui() collects every message and queued answer across tests, so looped tests
// clear it after each case.
template <class T = QWidget> T* get(QWidget* w, const char* name) { return gui::ctl<T>(w, name); }
QLineEdit* edit(QWidget* w, const char* name) { return get<QLineEdit>(w, name); }
// The record counts as shown only when Frame100 is visible and the grid DBGrid1 is hidden, since
// the window shows one in place of the other.
bool recordShown(QWidget* w) { return !get(w, "Frame100")->isHidden() && get(w, "DBGrid1")->isHidden(); }
}

// Traced cases: digits are padded to six, so "12" becomes 000012; " 7 " is trimmed first; a
// decimal comma rounds, so 12,5 gives 000013 and 12,4 gives 000012; seven digits stay as typed;
// anything with letters, blanks only or nothing comes back unchanged.
TEST(SupplierCode, SixDigitFormOfTypedCodes)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"12", "000012"},  {"000123", "000123"}, {" 7 ", "000007"},   {"12,5", "000013"},  {"12,4", "000012"},
        {"1234567", "1234567"}, {"A12", "A12"}, {" ", " "},           {"", ""},            {"0", "000000"},
        {"12 AB", "12 AB"},
    };
    // The typed text is streamed on failure so the failing case is named.
    for (const auto& c : cases)
        EXPECT_EQ(fou::forme_code(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
}

TEST(SupplierAdd, ProposesHighestNumericCodePlusOneWhateverTheGridOrder)
{
    Company c;
    QD_fouges* w = suppliers::open();
    click(w, "cmdajout");
    EXPECT_EQ(edit(w, "Txtcod")->text(), "000001");  // empty file
    // Cancel leaves add mode so the window can be closed, and the rows below are then loaded by a
    // fresh opening.
    click(w, "Cmdannule");
    w->close();

    // Sorted by name the last row is 000003; a letter code is no number.
    suppliers::add(c, "000010", "AAA");
    suppliers::add(c, "000003", "ZZZ");
    suppliers::add(c, "A99999", "BBB");
    w = suppliers::open();
    // Option3(1) sorts by name, which puts 000003 (ZZZ) last; A99999 does not appear in the grid
    // at all.
    get<QRadioButton>(w, "Option3(1)")->click();
    ASSERT_EQ(suppliers::gridCodes(w), (QStringList{"000010", "000003"}));
    click(w, "cmdajout");
    // The proposal is 10 + 1 from the highest numeric code; taking the last grid row would give
    // 000004.
    EXPECT_EQ(edit(w, "Txtcod")->text(), "000011");
    EXPECT_TRUE(recordShown(w));
    // In add mode the code box is editable, the add flag is set and the modify flag is clear.
    EXPECT_TRUE(edit(w, "Txtcod")->isEnabled());
    EXPECT_TRUE(ctx.mode_ajout_fou);
    EXPECT_FALSE(ctx.mode_modif_fou);
}

TEST(SupplierAdd, CodeAndNameOnlyStoreTheDefaultsAndStayInModifyMode)
{
    // The same add runs under both profiles, each with a fresh Company, so the file starts empty
    // every time.
    for (const QString& profile : {QStringLiteral("ST"), QStringLiteral("VQ")}) {
        Company c(profile);
        QD_fouges* w = suppliers::open();
        click(w, "cmdajout");
        // "12" is typed without leaving the box, so the padding to 000012 happens on validation.
        edit(w, "Txtcod")->setText("12");
        edit(w, "Txtnom")->setText("L'ATELIER D'ART");
        click(w, "Cmdvalide");

        const QVariantMap r = suppliers::row(c, "000012");
        ASSERT_FALSE(r.isEmpty()) << profile.toStdString();
        // Apostrophes in the name are stored as spaces.
        EXPECT_EQ(r["fou_nom"].toString(), "L ATELIER D ART");
        for (const char* f : {"fou_resp", "fou_ad1", "fou_ad2", "fou_ad3", "fou_vil"})
            EXPECT_EQ(r[f].toString(), "") << f;
        // Untouched fields follow two defaults: the group above is stored empty and this group as
        // a single space.
        for (const char* f : {"fou_cp", "fou_fax", "fou_tel", "fou_fax2", "fou_tel2", "fou_mail", "fou_clt", "fou_memo",
                              "fou_port", "fou_reglt"})
            EXPECT_EQ(r[f].toString(), " ") << f;
        // Only VQ writes fou_chemin empty and fou_exp "N"; the other profile leaves both Null.
        if (profile == "VQ") {
            EXPECT_EQ(r["fou_chemin"].toString(), "");
            EXPECT_EQ(r["fou_exp"].toString(), "N");
        } else {
            EXPECT_TRUE(r["fou_chemin"].isNull());
            EXPECT_TRUE(r["fou_exp"].isNull());
        }
        // The new supplier stays on the screen in modify mode: validating again modifies it.
        EXPECT_TRUE(recordShown(w));
        EXPECT_FALSE(edit(w, "Txtcod")->isEnabled());
        EXPECT_FALSE(ctx.mode_ajout_fou);
        EXPECT_TRUE(ctx.mode_modif_fou);
        edit(w, "Txtvil")->setText("LYON");
        click(w, "Cmdvalide");
        // The second validation raises no message, keeps a single row, stores the town and returns
        // to the grid.
        EXPECT_TRUE(sui().messages.empty());
        EXPECT_EQ(suppliers::codes(c), QStringList{"000012"});
        EXPECT_EQ(suppliers::row(c, "000012")["fou_vil"].toString(), "LYON");
        EXPECT_FALSE(recordShown(w));
        w->close();
        // The sui() messages outlive the iteration and must be cleared before the next profile.
        sui().messages.clear();
    }
}

TEST(SupplierValidate, RefusalsWriteNothingAndKeepWhatWasTyped)
{
    // Each case starts from the single supplier 000005 and fills name and address before
    // validating; the address tells whether anything was written.
    const struct {
        const char* name;
        bool modify;          // modify the existing 000005 instead of adding
        const char* code;
        const char* nom;
        bool removeFirst;     // another workstation deleted the supplier meanwhile
        const char* message;
    } cases[] = {
        {"empty code", false, "", "DUNE SA", false, " N° Fournisseur obligatoire"},
        {"blank code", false, "   ", "DUNE SA", false, " N° Fournisseur obligatoire"},
        {"empty name", false, "000007", "", false, " Nom obligatoire"},
        {"existing code", false, "5", "DUNE SA", false, "Ce code existe déjà"},
        {"code gone", true, nullptr, "DUNE SA", true, "Ce code n'existe pas"},
    };
    for (const auto& k : cases) {
        Company c;
        suppliers::add(c, "000005", "MARINE SERVICES");
        QD_fouges* w = suppliers::open();
        // Modify loads the current grid row, which is 000005 as the only one, so the "code gone"
        // case types no code.
        click(w, k.modify ? "cmdmodifier" : "cmdajout");
        if (k.code)
            edit(w, "Txtcod")->setText(QString::fromUtf8(k.code));
        edit(w, "Txtnom")->setText(QString::fromUtf8(k.nom));
        edit(w, "Txtad1")->setText("12 RUE DU PORT");
        if (k.removeFirst)
            c.talvero().execute("DELETE FROM strfournis");
        click(w, "Cmdvalide");

        // Exactly one message per case: a typed "5" pads to the existing 000005, and blanks count
        // as an empty code.
        ASSERT_EQ(sui().texts(), QStringList{QString::fromUtf8(k.message)}) << k.name;
        EXPECT_EQ(suppliers::codes(c), k.removeFirst ? QStringList() : QStringList{"000005"}) << k.name;
        // 000005 keeps its empty address, so the refused form wrote nothing.
        EXPECT_EQ(suppliers::row(c, "000005").value("fou_ad1").toString(), "") << k.name;
        // The record stays open with the typed text, so the user can correct it.
        EXPECT_TRUE(recordShown(w)) << k.name;
        EXPECT_EQ(edit(w, "Txtnom")->text(), QString::fromUtf8(k.nom)) << k.name;
        EXPECT_EQ(edit(w, "Txtad1")->text(), "12 RUE DU PORT") << k.name;
        w->close();
        sui().messages.clear();
    }
}

TEST(SupplierAdd, LeavingTheCodeBoxPadsItAndWarnsOnAnExistingCode)
{
    Company c;
    suppliers::add(c, "000005", "MARINE SERVICES");
    QD_fouges* w = suppliers::open();
    click(w, "cmdajout");
    edit(w, "Txtcod")->setText("45");
    // leave() makes the box lose focus; "45" pads to 000045, which is free, so no warning appears.
    suppliers::leave(edit(w, "Txtcod"));
    EXPECT_EQ(edit(w, "Txtcod")->text(), "000045");
    EXPECT_TRUE(sui().messages.empty());

    edit(w, "Txtnom")->setText("DUNE SA");
    // "5" pads to the existing 000005: the warning appears, but the padded code and the other
    // fields stay in place.
    edit(w, "Txtcod")->setText("5");
    suppliers::leave(edit(w, "Txtcod"));
    EXPECT_EQ(sui().texts(), QStringList{"Ce code existe déjà"});
    EXPECT_EQ(edit(w, "Txtcod")->text(), "000005");
    EXPECT_EQ(edit(w, "Txtnom")->text(), "DUNE SA");
    EXPECT_TRUE(recordShown(w));
}

TEST(SupplierModify, RowClickShowsTheRecordAndValidateRewritesIt)
{
    Company c;
    // fou_resp and fou_fax are not given, so the record shows their new-record defaults.
    suppliers::add(c, {{"fou_cod", "000007"}, {"fou_nom", "DURANCE BOIS"}, {"fou_tel", "0490000000"},
                       {"fou_memo", "livre le mardi"}, {"fou_exp", "O"}, {"fou_chemin", "DOCS"}});
    suppliers::add(c, "000002", "DUNE SA");
    QD_fouges* w = suppliers::open();
    auto* grid = get<QueryGrid>(w, "DBGrid1");
    // The grid opens in code order, so row 1 is 000007 after 000002; setting the row and then
    // emitting rowClicked does what a user's click does.
    grid->setCurrentRow(1);
    emit grid->rowClicked(1);

    ASSERT_TRUE(recordShown(w));
    EXPECT_EQ(edit(w, "Txtcod")->text(), "000007");
    EXPECT_FALSE(edit(w, "Txtcod")->isEnabled());
    EXPECT_EQ(edit(w, "Txttel")->text(), "0490000000");
    EXPECT_EQ(edit(w, "Txtresp")->text(), "");    // Null: the new-record default
    // Likewise left unset, fou_fax shows its own default, a single space.
    EXPECT_EQ(edit(w, "Txtfax")->text(), " ");
    // Both frames stay hidden under the default profile.
    EXPECT_TRUE(get(w, "Frame4")->isHidden());    // not profile VQ
    EXPECT_TRUE(get(w, "Frame24")->isHidden());
    EXPECT_TRUE(ctx.mode_modif_fou);

    edit(w, "Txtnom")->setText("DURANCE BOIS ET FILS");
    click(w, "Cmdvalide");
    const QVariantMap r = suppliers::row(c, "000007");
    EXPECT_EQ(r["fou_nom"].toString(), "DURANCE BOIS ET FILS");
    EXPECT_EQ(r["fou_memo"].toString(), "livre le mardi");
    EXPECT_EQ(r["fou_resp"].toString(), "");
    // Other profiles leave the profile VQ fields as they were.
    EXPECT_EQ(r["fou_exp"].toString(), "O");
    EXPECT_EQ(r["fou_chemin"].toString(), "DOCS");
    // After validation the window goes back to the grid, reloaded in code order.
    EXPECT_FALSE(recordShown(w));
    EXPECT_EQ(suppliers::gridCodes(w), (QStringList{"000002", "000007"}));
}

TEST(SupplierModify, EmptyGridEndsInTheErrorBox)
{
    Company c;
    QD_fouges* w = suppliers::open();
    // Modify with an empty grid gives one error box carrying 3021, and the record is not opened.
    click(w, "cmdmodifier");
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().lastText().contains("Numéro d'erreur: 3021"));
    EXPECT_FALSE(recordShown(w));
}

TEST(SupplierDelete, YesRemovesTheRowNoKeepsItAndTheGridComesBackInCodeOrder)
{
    // Each answer runs on its own fresh Company.
    for (const Answer a : {Answer::Yes, Answer::No}) {
        Company c;
        suppliers::add(c, "000002", "ZEPHYR");
        suppliers::add(c, "000009", "ALPHA");
        QD_fouges* w = suppliers::open();
        // The name sort puts 000009 (ALPHA) first, and delete acts on that current row.
        get<QRadioButton>(w, "Option3(1)")->click();
        ASSERT_EQ(suppliers::gridCodes(w), (QStringList{"000009", "000002"}));
        // The answer is queued before the click because the confirmation reads it.
        sui().answers.push_back(a);
        click(w, "cmdsupprime");
        EXPECT_EQ(sui().texts(), QStringList{"Etes-vous sûr de vouloir supprimer la fiche : 000009 ? "});
        const QStringList left = a == Answer::Yes ? QStringList{"000002"} : QStringList{"000002", "000009"};
        // The database and the grid are both checked, and the grid returns in code order after
        // either answer.
        EXPECT_EQ(suppliers::codes(c, "fou_cod"), left);
        EXPECT_EQ(suppliers::gridCodes(w), left);
        w->close();
        sui().messages.clear();
    }
}

TEST(SupplierLink, TheLinkListShowsTheLinkedCustomer)
{
    // A padded or unpadded stored code finds customer 000011; an unknown code or a single space
    // selects the unknown item; an empty value selects the "not a customer" item.
    const struct {
        QVariant stored;
        const char* shown;
    } cases[] = {
        {QStringLiteral("000011"), "000011 # BOULANGERIE MARTIN # 13000 MARSEILLE"},
        {QStringLiteral("11"), "000011 # BOULANGERIE MARTIN # 13000 MARSEILLE"},
        {QStringLiteral("000099"), "Ce client est inconnu"},
        {QStringLiteral(" "), "Ce client est inconnu"},
        {QStringLiteral(""), "Ce fournisseur n'est pas un client"},
    };
    for (const auto& k : cases) {
        Company c;
        c.customer("000011", "BOULANGERIE MARTIN");
        c.customer("000012", "ALIMENTATION DURAND");
        // Only 000011 gets a postcode and a town, so the item for 000012 shows blanks for both.
        c.talvero().execute("UPDATE strclient SET clt_cp = '13000', clt_vil = 'MARSEILLE' WHERE clt_cod = '000011'");
        suppliers::add(c, {{"fou_cod", "000001"}, {"fou_nom", "DUNE SA"}, {"fou_clt", k.stored}});
        QD_fouges* w = suppliers::open();
        click(w, "cmdmodifier");
        auto* combo = get<CodeCombo>(w, "Combo2");
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(k.shown)) << k.stored.toString().toStdString();
        // The list order is the "not a customer" item first, then customers by name (ALIMENTATION
        // before BOULANGERIE), then the unknown item last.
        EXPECT_EQ(combo->itemText(0), "Ce fournisseur n'est pas un client");
        EXPECT_EQ(combo->itemText(1), "000012 # ALIMENTATION DURAND #  ");   // by name; Null postcode and town
        EXPECT_EQ(combo->itemText(combo->count() - 1), "Ce client est inconnu");
        w->close();
    }
}

TEST(SupplierLink, ChosenOrTypedLinkIsStoredInCodeForm)
{
    const struct {
        const char* typed;      // null: choose the customer item
        const char* stored;
    } cases[] = {{nullptr, "000011"}, {"12", "000012"}, {"Ce fournisseur n'est pas un client", ""}};
    for (const auto& k : cases) {
        Company c;
        c.customer("000011", "BOULANGERIE MARTIN");
        QD_fouges* w = suppliers::open();
        // In the empty file add proposes 000001, which is the row read back below.
        click(w, "cmdajout");
        edit(w, "Txtnom")->setText("DUNE SA");
        auto* combo = get<CodeCombo>(w, "Combo2");
        if (k.typed) {
            // Typed text takes effect when the box is left, and a chosen item takes effect through
            // activated.
            combo->setEditText(QString::fromUtf8(k.typed));
            suppliers::leave(combo);
        } else {
            combo->setCurrentIndex(1);
            emit combo->activated(1);
        }
        click(w, "Cmdvalide");
        EXPECT_EQ(suppliers::row(c, "000001")["fou_clt"].toString(), QString::fromUtf8(k.stored)) << k.stored;
        w->close();
    }
}

TEST(SupplierVq, ExportFlagIsShownAndWritten)
{
    Company c("VQ");
    suppliers::add(c, {{"fou_cod", "000001"}, {"fou_nom", "DUNE SA"}, {"fou_exp", "O"}});
    QD_fouges* w = suppliers::open();
    // Under VQ both frames are visible, and the label shows only its prefix while the grid is up.
    EXPECT_FALSE(get(w, "Frame4")->isHidden());
    EXPECT_FALSE(get(w, "Frame24")->isHidden());
    EXPECT_EQ(get<QLabel>(w, "lblchemin")->text(), "Enregistrés sous :  ");
    click(w, "cmdmodifier");
    // fou_exp "O" checks Option1(1); checking Option1(0) writes "N".
    EXPECT_TRUE(get<QRadioButton>(w, "Option1(1)")->isChecked());
    get<QRadioButton>(w, "Option1(0)")->setChecked(true);
    edit(w, "txtchemin")->setText("FOUR1");
    click(w, "Cmdvalide");
    const QVariantMap r = suppliers::row(c, "000001");
    EXPECT_EQ(r["fou_exp"].toString(), "N");
    EXPECT_EQ(r["fou_chemin"].toString(), "FOUR1");
}

TEST(SupplierVq, OpeningAddsTheMissingFieldsOnceWithTheirPresets)
{
    Company c("VQ");
    // FOU_EXP and mode_rglt are dropped from tables that already hold rows, so opening has to add
    // them back.
    c.talvero().execute("ALTER TABLE strfournis DROP COLUMN FOU_EXP");
    c.talvero().execute("INSERT INTO strfournis (fou_cod, fou_nom) VALUES ('000001', 'DUNE SA')");
    c.talvero().execute("INSERT INTO strfournis (fou_cod, fou_nom) VALUES ('000002', 'DALLE PLUS')");
    const Database cde = c.db("cdefou.mdb");
    cde.execute("ALTER TABLE strfacent DROP COLUMN mode_rglt");
    cde.execute("INSERT INTO strfacent (fac_no) VALUES ('1'), ('2')");

    QD_fouges* w = suppliers::open();
    // On failure the last message is printed, since it explains what stopped the opening.
    ASSERT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
    EXPECT_TRUE(c.talvero().hasField("strfournis", "FOU_EXP"));
    // Both existing suppliers receive "N", and both existing invoice rows in cdefou.mdb receive
    // "*".
    EXPECT_EQ(c.talvero().scalar("select count(*) from strfournis where fou_exp = 'N'").toInt(), 2);
    EXPECT_TRUE(cde.hasField("strfacent", "mode_rglt"));
    EXPECT_EQ(cde.scalar("select count(*) from strfacent where mode_rglt = '*'").toInt(), 2);
    w->close();

    // Rows written since keep their values: the next opening adds and changes nothing.
    cde.execute("INSERT INTO strfacent (fac_no, mode_rglt) VALUES ('3', '30 jours')");
    c.talvero().execute("UPDATE strfournis SET fou_exp = 'O' WHERE fou_cod = '000001'");
    // This second opening must neither re-add the columns nor overwrite "30 jours" or "O".
    suppliers::open()->close();
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_EQ(cde.scalar("select mode_rglt from strfacent where fac_no = '3'").toString(), "30 jours");
    EXPECT_EQ(c.talvero().scalar("select fou_exp from strfournis where fou_cod = '000001'").toString(), "O");
}

// Under ST the dropped column is not recreated and no message appears.
TEST(SupplierVq, OtherProfilesAddNoField)
{
    Company c("ST");
    c.talvero().execute("ALTER TABLE strfournis DROP COLUMN FOU_EXP");
    suppliers::open();
    EXPECT_TRUE(sui().messages.empty());
    EXPECT_FALSE(c.talvero().hasField("strfournis", "FOU_EXP"));
}

TEST(SupplierVq, MissingOrderDatabaseStopsTheLoadingInTheErrorBox)
{
    Company c("VQ");
    // Without cdefou.mdb the opening stops with a single error box carrying 3024.
    QFile::remove(c.data() + "cdefou.mdb");
    suppliers::open();
    ASSERT_EQ(sui().messages.size(), 1u);
    EXPECT_TRUE(sui().lastText().contains("Numéro d'erreur: 3024"));
}
