// The menu bar of the main window: items as built, the window each opens by
// profile code, profile items after a company load, sibling programs, the two
// small menu windows, and closing through each window's guard.
#include "app/MenuBar.h"
#include "app/MenuWindow.h"
#include "tests/app/AppTest.h"
#include <QFile>
#include <QMenu>

using namespace apptest;

namespace {
// Each profile-driven test loops over all sixteen codes. "ST" is the code the fixture company is
// built with. Codes such as ZK, WK and VZ appear in no variant list in kDispatch, so they check
// the base window of every item.
const QStringList kProfiles = {"QD", "KX", "QZ", "WY", "ZK", "VQ", "YW", "XZ",
                               "ZQ", "WK", "KY", "XQ", "QW", "ZV", "VZ", "ST"};

// One expected item: its object name, its caption as UTF-8 (the & marks the mnemonic letter), the
// name of the item that holds it ("" for a top-level item), whether its action is invisible, and
// whether the menu data marks it disabled.
struct Built {
    const char* name;
    const char* caption;
    const char* parent;
    bool hidden, disabled;
};
// Every item with the state the window is built with.
const Built kBuilt[] = {
    {"mnu1_fic", "&Fichiers", "", false, false},
    {"mnu1_fic_gen", "&Comptes généraux", "mnu1_fic", false, false},
    {"mnu1_fic_clt", "&Clients ", "mnu1_fic", false, false},
    {"mnu1_fic_frs", "&Fournisseurs", "mnu1_fic", false, false},
    {"mnu1_fic_ana", "&Ventilations analytiques", "mnu1_fic", false, false},
    {"mnu1_fic_ana_1", "&Ventilations analytiques 1", "mnu1_fic_ana", false, false},
    {"mnu1_fic_ana_2", "&Ventilations analytiques 2", "mnu1_fic_ana", false, false},
    {"mnu1_fic_ana_3", "&Ventilations analytiques 3", "mnu1_fic_ana", false, false},
    {"mnu1_fic_ana_4", "&Ventilations analytiques 4", "mnu1_fic_ana", false, false},
    {"mnu1_fic_ana_5", "&Ventilations analytiques 5", "mnu1_fic_ana", false, false},
    {"mnu1_fic_ana_6", "&Ventilations analytiques 6", "mnu1_fic_ana", false, false},
    {"mnu1_fic_jrx", "&Journaux comptables", "mnu1_fic", false, false},
    {"mnu1_fic_clt_fou", "&Paramètres Client/fournisseur", "mnu1_fic", false, false},
    {"mnu1_fic_pref", "&Préférences", "mnu1_fic", false, false},
    {"mnu1_fic_mot", "&Mot de passe TALVERO", "mnu1_fic", false, false},
    {"mnu1_soc", "&Gestion des dossiers", "mnu1_fic", false, true},
    {"mnu1_fic_soc", "&Changement de dossier", "mnu1_soc", false, false},
    {"mnu1_fic_mps", "&Mot de Passe dossier", "mnu1_soc", false, false},
    {"mnu1_fic_new", "&Nouveau dossier", "mnu1_soc", false, false},
    {"mnu1_fic_qui", "&Quitter", "mnu1_fic", false, false},
    {"mnu_sai", "&Saisie écritures", "", false, false},
    {"mnu_sai_ach", "&Achats fournisseurs", "mnu_sai", false, false},
    {"mnu_sai_vte", "&Ventes clients", "mnu_sai", false, false},
    {"mnu_sai_tre", "&Trésorerie", "mnu_sai", false, false},
    {"mnu_sai_od", "&Opérations diverses", "mnu_sai", false, false},
    {"mnu_sai_anx", "&Soldes (A_nouveaux)", "mnu_sai", false, false},
    {"mnu_sai_rem", "&Saisie d'une remise chèques", "mnu_sai", false, false},
    {"mnu_sai_rem_att", "saisie chèques &Attente", "mnu_sai", false, false},
    {"mnu_sai_frais_dep", "saisie frais déplacement", "mnu_sai", false, false},
    {"mnu_sai_lcr", "&Transfert prélèvements", "mnu_sai", false, false},
    {"mnu_banc", "&Rapprochement bancaire", "", false, false},
    {"mnu_banc_0", "&Pointage relevé", "mnu_banc", false, false},
    {"mnu_edt", "&Editions comptables", "", false, false},
    {"mnu_edt_jrx", "&Journaux", "mnu_edt", false, false},
    {"mnu_edt_bal", "&Balances", "mnu_edt", false, false},
    {"mnu_edt_glv", "&Grands livres", "mnu_edt", false, false},
    {"mnu_edt_cen", "&Centralisateur", "mnu_edt", false, false},
    {"mnu_edt_res", "&Résultat", "mnu_edt", false, false},
    {"mnu_div", "&Divers", "", false, false},
    {"mnu_div_let", "&Lettrage manuel", "mnu_div", false, false},
    {"mnu_div_del", "&Delettrage manuel", "mnu_div", false, false},
    {"mnu_div_let_auto", "lettrage &Automatique", "mnu_div", false, false},
    {"mnu_div_chg", "&Changement lettrage", "mnu_div", false, false},
    {"mnu_div_rel", "&Relances", "mnu_div", false, false},
    {"mnu_div_clo", "&Clôture d'exercice", "mnu_div", false, false},
    {"mnu_local", "&Local", "", false, false},
    {"mnu_his", "h&Istorique", "", false, false},
    {"mnu_cle", "&Sauvegarde cle USB", "", false, false},
    {"mnu_util_ind", "&Recompactage", "", false, false},
    {"mnu_out", "&Utilitaires", "", false, false},
    {"mnu_outils", "&Nouveaux utilitaires", "mnu_out", true, false},
    {"mnu_outils_1", "& zone TRI_ANA", "mnu_out", true, true},
    {"mnu_outils_3", "& zone ana6", "mnu_out", true, false},
    {"mnu_outils_2", "&mise à jour 90/91/92/95/96", "mnu_out", true, false},
    {"mnu_raz0", "------------------------------------------", "mnu_out", false, false},
    {"mnu_out_rec", "&Recherches diverses", "mnu_out", false, false},
    {"mnu_out_raz", "e&Ffacement des écritures nulles", "mnu_out", false, false},
    {"mnu_out_chg", "c&Hangement d'un n° de compte", "mnu_out", false, false},
    {"mnu_out_anx", "&Actualisation des montants 00", "mnu_out", false, false},
    {"mnu_raz1", "------------------------------------------", "mnu_out", false, false},
    {"raz_8", "Effacement compte 8 - Année 2008", "mnu_out", true, true},
    {"mnu_out_quenla_vte", "&Génération auto jal Ventes", "mnu_out", false, true},
    {"mnu_out_quenla_vte3", "&Copie du fichier facture", "mnu_out_quenla_vte", false, false},
    {"mnu_out_quenla_vte2", "&Generation d'un jal de vente", "mnu_out_quenla_vte", false, false},
    {"mnu_out_impot", "&Transfert vers Compta Demat", "mnu_out", false, false},
    {"mnu_out_ubo", "&Transfert vers Compta OWB", "mnu_out", false, false},
    {"mnu_out_quenla", "&Transfert vers Compta FISIWin", "mnu_out", false, false},
    {"mnu_out_drovask", "&Transfert vers Compta SAGE", "mnu_out", false, false},
    {"mnu_out_pelvin", "&Transfert vers Compta PELVIN", "mnu_out", false, false},
    {"mnu_out_tres", "&Trésorerie transfert", "mnu_out", false, true},
    {"mnu_out_int_clt", "&Intégration fiches clients", "mnu_out", false, true},
    {"mnu_out_int", "&Intégration écritures RUXA", "mnu_out", false, false},
    {"mnu_out_int_vorn", "Intégration OD - Vorn", "mnu_out", false, false},
    {"mnu_out_sup", "&Suppression d'un journal", "mnu_out", false, false},
    {"mnu_out_lettrage", "&Mise à jour compta/lettrage", "mnu_out", true, true},
    {"mnu_out_zip", "&Intégration ZIP", "mnu_out", false, true},
    {"mnu_out_gen", "&Génération écritures", "mnu_out", true, true},
    {"mnu_out_ext", "&Extraction écritures", "mnu_out", false, false},
    {"mnu_out_cpy", "&Copie extraction/disquette", "mnu_out", true, true},
    {"mnu_out_pruvo", "Maintenance Pruvo", "mnu_out", true, true},
    {"mnu_out_clt", "&Nom du client Tarquinel", "mnu_out", true, true},
    {"mnu_out_441", "&Loi 441-6-1", "mnu_out", true, false},
    {"mnu_out_441_b", "&Loi 441-6-1 - calcul", "mnu_out", true, false},
    {"mnu_out_cpt_f", "&Cpt Fuel", "mnu_out", true, true},
    {"mnu_tlv", "&Talvero autres", "", true, false},
    {"mnu_tlv_ges", "&Gestion commerciale", "mnu_tlv", false, false},
    {"mnu_tlv_cou", "&Gestion de vos courriers", "mnu_tlv", false, false},
    {"mnu_autres", "&Talvero Autres", "", false, false},
    {"mnu_autre_gest", "&Gestion commerciale", "mnu_autres", false, false},
    {"mnu_autre_util", "&Gestion Fuel", "mnu_autres", true, false},
};

// The window each item opens, by profile: {item, base, variant, profiles of the variant}.
struct Dispatch {
    // Object name of the item, looked up with findItem in mainMenu().
    const char* item;
    // In kDispatch, the window opened for profiles outside variantProfiles. In kOnly, the window
    // opened for profiles inside it.
    const char* base;
    // Window for the listed profiles. Empty in rows that have no variant, and always empty in
    // kOnly.
    const char* variant;
    // Exact profile codes that switch the item. An empty list means every profile gets the base
    // window.
    QStringList variantProfiles;
};
// Rows with an empty variant and an empty list expect the base window for all sixteen profiles.
// For example, mnu_sai_od gives QD_saiod whatever the code.
const Dispatch kDispatch[] = {
    {"mnu1_fic_gen", "QD_plan", "", {}},
    {"mnu1_fic_clt", "QD_cltges", "", {}},
    {"mnu1_fic_frs", "QD_fouges", "", {}},
    {"mnu1_fic_ana_3", "QD_anal", "", {}},
    {"mnu1_fic_jrx", "QD_parjrx", "", {}},
    {"mnu1_fic_clt_fou", "QD_parges", "", {}},
    {"mnu1_fic_pref", "QD_preference", "", {}},
    {"mnu1_fic_mot", "hcmodcs1", "", {}},
    {"mnu1_fic_new", "QD_newdossier", "", {}},
    {"mnu_sai_ach", "QD_saiach", "QD_saiach_bqe", {"QD", "KX", "VQ", "QW"}},
    {"mnu_sai_vte", "QD_saivte", "QD_saivte_bqe", {"QD"}},
    {"mnu_sai_tre", "QD_saibqe", "QD_saibqe2", {"QD", "KX"}},
    {"mnu_sai_od", "QD_saiod", "", {}},
    {"mnu_sai_anx", "QD_saian", "", {}},
    {"mnu_sai_rem", "QD_sairem", "QD_sairem2", {"YW", "KX"}},
    {"mnu_sai_rem_att", "QD_sairem_att", "QD_sairem_att2", {"KX"}},
    {"mnu_sai_frais_dep", "QD_saifrais_dep", "", {}},
    {"mnu_sai_lcr", "QD_lcrbqe", "", {}},
    {"mnu_banc_0", "QD_edtsai", "QD_edtsai_sel", {"KX"}},
    {"mnu_edt_jrx", "QD_edtjrx", "QD_edtjrx2", {"QD", "KX", "QZ"}},
    {"mnu_edt_bal", "QD_edtbal", "QD_edtbal2", {"QD", "KX", "QZ"}},
    {"mnu_edt_glv", "QD_edtglv", "QD_edtglv2", {"QD", "KX", "ZV", "QZ", "YW", "WY"}},
    {"mnu_edt_cen", "QD_edtcen", "QD_edtcen2", {"QD", "KX", "QZ"}},
    {"mnu_edt_res", "QD_edtres", "QD_edtres2", {"QD", "KX", "QZ"}},
    {"mnu_div_let", "QD_lettrage", "QD_lettrage2", {"QD", "KX", "QZ"}},
    {"mnu_div_del", "QD_lettraged", "QD_lettraged2", {"QD", "KX", "QZ"}},
    {"mnu_div_let_auto", "QD_lettauto", "QD_lettrage3", {"QZ", "KX"}},
    {"mnu_div_chg", "QD_outlet", "", {}},
    {"mnu_div_rel", "QD_edtrel", "", {}},
    {"mnu_div_clo", "QD_cloture", "", {}},
    {"mnu_local", "QD_menulocal", "", {}},
    {"mnu_out_rec", "QD_outrec", "", {}},
    {"mnu_out_raz", "QD_outraz", "", {}},
    {"mnu_out_chg", "QD_outchg", "", {}},
    {"raz_8", "QD_outraz8", "", {}},
    {"mnu_out_impot", "QD_demat", "", {}},
    {"mnu_out_int", "RUXA_int", "", {}},
    {"mnu_out_int_vorn", "VORN_OD_int", "", {}},
    {"mnu_out_sup", "QD_outsup", "", {}},
    {"mnu_out_ext", "houtext", "", {}},
};
// Items that open their window for some profiles only, and nothing for the others.
const Dispatch kOnly[] = {
    {"mnu_out_ubo", "KY_extowb", "", {"KY"}},
    {"mnu_out_quenla", "hquenla", "", {"YW"}},
    {"mnu_out_drovask", "ZQ_extsage", "", {"ZQ", "XZ", "QD"}},
    {"mnu_out_pelvin", "XQ_extpelvin", "", {"XQ"}},
    {"mnu_out_int_clt", "hcltedt", "", {"YW"}},
    {"mnu_out_lettrage", "QD_majlet", "", {"QZ"}},
    {"mnu_out_441", "QD_lettraged3", "", {"QD", "KX"}},
};

// Items enabled after a load only for some profiles.
const std::pair<const char*, QStringList> kProfileItems[] = {
    {"mnu_sai_rem", {"QZ", "KX", "QD", "WY", "XZ", "YW"}},
    {"mnu_sai_lcr", {"QZ", "KX"}},
    {"mnu_sai_rem_att", {"QZ", "KX"}},
    {"mnu_sai_frais_dep", {"KX"}},
    {"mnu_out_drovask", {"ZQ", "XZ", "QD"}},
    {"mnu_out_quenla", {"YW"}},
    {"mnu_out_ubo", {"KY"}},
    {"mnu_out_pelvin", {"XQ"}},
};

// Gives the object name of the QMenu holding the action, or "" for a top-level item, whose holder
// is the menu bar rather than a QMenu. A submenu's own menuAction is also associated with that
// submenu, so the match on m->menuAction() != a skips it. Without that check, mnu1_fic_ana would
// report itself instead of mnu1_fic.
QString parentOf(QAction* a)
{
    // The menu that holds the action, named after its item.
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o); m && m->menuAction() != a)
            return m->objectName();
    // No QMenu holds the action, which kBuilt writes as an empty parent.
    return {};
}
}

// Adds nothing to MainWindowTest. Each test gets a fresh company folder, the program folder
// pointed at it, and ctx reset.
class Menu : public MainWindowTest {};

// Checks the window as constructed, neither shown nor loaded. Item order, caption, parent,
// visibility and the disabled flag all come from the static menu data.
TEST_F(Menu, EveryItemIsBuiltWithItsNameCaptionPlaceAndState)
{
    // Never shown or loaded, so no profile or registration has changed any state yet.
    QD_compta w;
    std::vector<QString> names;
    for (const MenuItem& i : mainMenu())
        names.push_back(i.name);
    // Asserted rather than expected, so names[n++] below cannot read past the end when the counts
    // differ.
    ASSERT_EQ(names.size(), std::size(kBuilt));
    int n = 0;
    for (const Built& b : kBuilt) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(names[n++], QLatin1String(b.name)) << "order";
        QAction* a = w.menuAction(QLatin1String(b.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->objectName(), QLatin1String(b.name));
        EXPECT_EQ(a->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(parentOf(a), QLatin1String(b.parent));
        // A hidden item's action reports isVisible() false.
        EXPECT_EQ(a->isVisible(), !b.hidden);
        const MenuItem* item = findItem(mainMenu(), QLatin1String(b.name));
        // The disabled flag is read from the MenuItem data, not from the action.
        EXPECT_EQ(item->disabled, b.disabled);
        // Only disabled items are checked on the action. An item marked enabled can still be
        // disabled after load when its window is unregistered, so enabled is not asserted here.
        if (b.disabled) {
            EXPECT_FALSE(a->isEnabled());
        }
    }
}

// After a load from the path file, each window-opening item whose window (for the loaded profile)
// has no registration must be disabled. The item is not removed.
TEST_F(Menu, AnItemWhoseWindowIsNotRegisteredStaysInPlaceDisabled)
{
    const auto& reg = WindowRegistry::instance();
    QD_compta* w = startOnPathFile();
    int checked = 0;
    for (const MenuItem& i : mainMenu()) {
        // Items that quit, start programs or only hold submenus have no window to check.
        if (i.act != MenuAct::Window || i.window.isEmpty())
            continue;
        const QString win = windowFor(i, ctx.code_dossier);
        // An empty name means the item opens nothing for this profile, as kOnly items do for other
        // codes. That case is left to the dispatch tests.
        if (win.isEmpty() || reg.has(win))
            continue;
        ++checked;
        EXPECT_FALSE(w->menuAction(i.name)->isEnabled()) << i.name.toStdString();
    }
    // The windows of this area are there.
    for (const char* name : {"mnu1_fic_pref", "mnu1_fic_mot", "mnu_local", "mnu_his", "mnu1_fic_qui", "mnu_autre_gest"})
        EXPECT_TRUE(w->menuAction(QLatin1String(name))->isEnabled()) << name;
    // Stores the number of items checked in the test report. No assertion is made on it, so the
    // test also passes when every window is registered.
    RecordProperty("unregistered", checked);
}

// Pure lookup through windowFor with a profile string. No window is built, loaded or registered.
TEST_F(Menu, EachItemOpensItsWindowOrVariantByProfile)
{
    for (const QString& profile : kProfiles) {
        for (const Dispatch& d : kDispatch) {
            const MenuItem* item = findItem(mainMenu(), QLatin1String(d.item));
            ASSERT_NE(item, nullptr) << d.item;
            // Worked case: mnu_sai_vte with profile "KX". Its list holds only "QD", so the
            // expected window is QD_saivte. With "QD", it is QD_saivte_bqe.
            const QString expected = d.variantProfiles.contains(profile) ? QLatin1String(d.variant)
                                                                         : QLatin1String(d.base);
            EXPECT_EQ(windowFor(*item, profile), expected) << d.item << " " << profile.toStdString();
        }
        for (const Dispatch& d : kOnly) {
            const MenuItem* item = findItem(mainMenu(), QLatin1String(d.item));
            ASSERT_NE(item, nullptr) << d.item;
            // Worked case: mnu_out_drovask gives ZQ_extsage for "QD" and an empty name for "KX",
            // since only ZQ, XZ and QD are listed.
            const QString expected = d.variantProfiles.contains(profile) ? QLatin1String(d.base) : QString();
            EXPECT_EQ(windowFor(*item, profile), expected) << d.item << " " << profile.toStdString();
        }
    }
    // The profile code compares exactly.
    EXPECT_EQ(windowFor(*findItem(mainMenu(), QStringLiteral("mnu_sai_vte")), QStringLiteral("qd")),
              QStringLiteral("QD_saivte"));
}

// Runs a full load per case and checks two things. The profile stored in the company settings
// picks base or variant, and a second choice reuses the window it first opened.
TEST_F(Menu, ChoosingAnItemOpensTheWindowOfTheLoadedProfileOnce)
{
    // Registers a plain Form under each name not yet registered. The items are then enabled and
    // triggering them has something to open.
    for (const char* n : {"QD_saiach", "QD_saiach_bqe", "QD_anal", "QD_lettrage", "QD_lettrage2", "hcltedt",
                          "QD_lettraged3"})
        ensureWindow(QLatin1String(n));
    // VQ is in the variant list of mnu_sai_ach, so it gets QD_saiach_bqe, while ZK gets QD_saiach.
    // KX is in the list of mnu_div_let, giving QD_lettrage2, while WY gets QD_lettrage.
    const struct {
        const char* profile;
        const char* item;
        const char* window;
    } cases[] = {{"VQ", "mnu_sai_ach", "QD_saiach_bqe"}, {"ZK", "mnu_sai_ach", "QD_saiach"},
                 {"KX", "mnu_div_let", "QD_lettrage2"},  {"WY", "mnu_div_let", "QD_lettrage"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + c.item);
        // spe_cod in the settings database is the profile the load puts into ctx.code_dossier.
        co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_cod = ?"), {QLatin1String(c.profile)});
        // Clears what the previous case's load left in ctx before the next window loads.
        ctx.reset();
        // A non-empty value, so the check after mnu_div_let shows that choosing that item clears
        // it.
        ctx.cpt_lettrage = QStringLiteral("411000001");
        QD_compta* w = startOnPathFile();
        QAction* a = w->menuAction(QLatin1String(c.item));
        // Fails here, rather than at find, when the window's name is unregistered and the item
        // therefore stayed disabled.
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        Form* opened = WindowRegistry::instance().find(QLatin1String(c.window));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        if (QLatin1String(c.item) == QLatin1String("mnu_div_let")) {
            EXPECT_TRUE(ctx.cpt_lettrage.isEmpty());
        }
        // Chosen again, the same window is only shown.
        opened->hide();
        a->trigger();
        EXPECT_EQ(WindowRegistry::instance().find(QLatin1String(c.window)), opened);
        EXPECT_TRUE(opened->isVisible());
        // Both are deleted before the next case, so that case's find cannot return this case's
        // window and each start builds a new main window.
        delete opened;
        delete w;
    }
}

// The two axis labels written here keep both analytic items enabled after load. Each item stores
// its axis number in ctx.axe_ana before showing QD_anal.
TEST_F(Menu, AnalyticItemsSetTheAxisBeforeOpeningTheWindow)
{
    ensureWindow(QStringLiteral("QD_anal"));
    co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_ana1 = 'Chantiers', spe_ana2 = 'Vendeurs'"));
    QD_compta* w = startOnPathFile();
    w->menuAction(QStringLiteral("mnu1_fic_ana_1"))->trigger();
    EXPECT_EQ(ctx.axe_ana, QStringLiteral("1"));
    Form* anal = WindowRegistry::instance().find(QStringLiteral("QD_anal"));
    ASSERT_NE(anal, nullptr);
    // Axis 2 while the window is open: the field changes, the window is only shown again.
    w->menuAction(QStringLiteral("mnu1_fic_ana_2"))->trigger();
    EXPECT_EQ(ctx.axe_ana, QStringLiteral("2"));
    // The same Form pointer: no second QD_anal was created for axis 2.
    EXPECT_EQ(WindowRegistry::instance().find(QStringLiteral("QD_anal")), anal);
}

// YW is the only profile for hcltedt. QD is one of the two profiles (QD, KX) for QD_lettraged3, so
// each round should open exactly one of the two windows.
TEST_F(Menu, ItemsForSomeProfilesOnlyOpenNothingForTheOthers)
{
    ensureWindow(QStringLiteral("hcltedt"));
    ensureWindow(QStringLiteral("QD_lettraged3"));
    for (const char* profile : {"YW", "QD"}) {
        co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_cod = ?"), {QLatin1String(profile)});
        ctx.reset();
        QD_compta* w = startOnPathFile();
        // Built disabled or hidden: choose them as their code would.
        for (const char* item : {"mnu_out_int_clt", "mnu_out_441"}) {
            QAction* a = w->menuAction(QLatin1String(item));
            // mnu_out_int_clt is built disabled and mnu_out_441 hidden, so they are forced on to
            // reach their handlers.
            a->setEnabled(true);
            a->trigger();
        }
        const bool yw = QLatin1String(profile) == QLatin1String("YW");
        EXPECT_EQ(WindowRegistry::instance().find(QStringLiteral("hcltedt")) != nullptr, yw) << profile;
        // The integration marker is set only when the YW round opens hcltedt. In the QD round it
        // stays empty, because ctx was reset.
        EXPECT_EQ(ctx.aig_integ, yw ? QStringLiteral("INT") : QString()) << profile;
        EXPECT_EQ(WindowRegistry::instance().find(QStringLiteral("QD_lettraged3")) != nullptr, !yw) << profile;
        // Removes every window the round opened. Otherwise the QD round would still find the
        // hcltedt window left by YW.
        for (Form* f : WindowRegistry::instance().openWindows())
            delete f;
        delete w;
    }
}

// One main window loads a second company once per profile. Profile items must follow the profile
// just loaded and keep nothing from the previous load or the first company.
TEST_F(Menu, ProfileItemsAreWorkedOutAgainForEachCompanyLoaded)
{
    // Base and variant windows are registered, so an item's enabled state depends on the profile
    // alone, not on a missing registration.
    for (const auto& [item, profiles] : kProfileItems)
        for (const QString& win : {findItem(mainMenu(), QLatin1String(item))->window,
                                   findItem(mainMenu(), QLatin1String(item))->variant})
            if (!win.isEmpty())
                ensureWindow(win);
    ensureWindow(QStringLiteral("QD_anal"));
    // A second folder for the company list, with its own settings database. Its spe_cod is
    // rewritten each round below.
    const QString other = co.makeFolder(QStringLiteral("AUTRE"), QStringLiteral("ST"), QStringLiteral("AUTRE"));
    // Rows of name, folder, password and folder name. Passwords "a" and "b" are typed below to
    // open each company.
    co.companyList({{QStringLiteral("SARL TEST"), co.data(), QStringLiteral("a"), QStringLiteral("TEST")},
                    {QStringLiteral("AUTRE"), other, QStringLiteral("b"), QStringLiteral("AUTRE")}});
    // Only the first company gets an axis 1 label. The other company's folder gets none, which the
    // checks in the loop rely on.
    co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_ana1 = 'Chantiers'"));
    // Opened once and reused, so each round changes only the profile code that the next load
    // reads.
    const Database otherSettings = Database::open(other + QStringLiteral("talvero.mdb"));

    // One run: the first company, then each profile in turn through a change of company.
    QD_compta* w = start();
    clickRow(w, QStringLiteral("SARL TEST"));
    typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("a"));
    // With the first company's label loaded, the axis 1 item is enabled. The loop then shows that
    // switching companies turns it off again.
    ASSERT_TRUE(w->menuAction(QStringLiteral("mnu1_fic_ana_1"))->isEnabled());
    for (const QString& profile : kProfiles) {
        SCOPED_TRACE(profile.toStdString());
        // Written before returning to the list, so the load that follows reads this round's code.
        otherSettings.execute(QStringLiteral("UPDATE strspecif SET spe_cod = ?"), {profile});
        // Changing company brings the list back. While it is shown, the files menu is disabled.
        w->menuAction(QStringLiteral("mnu1_fic_soc"))->trigger();
        EXPECT_FALSE(w->menuAction(QStringLiteral("mnu1_fic"))->isEnabled());
        clickRow(w, QStringLiteral("AUTRE"));
        typeEnter(child<QLineEdit>(w, QStringLiteral("txtmot")), QStringLiteral("b"));
        // Asserted, since the item checks below mean nothing if the load did not take this round's
        // profile.
        ASSERT_EQ(ctx.code_dossier, profile);
        for (const auto& [item, profiles] : kProfileItems)
            EXPECT_EQ(w->menuAction(QLatin1String(item))->isEnabled(), profiles.contains(profile)) << item;
        // When the company is chosen from the list, mnu_local is enabled only for WY and KX. The
        // next test shows the contrast for a load from the path file.
        EXPECT_EQ(w->menuAction(QStringLiteral("mnu_local"))->isEnabled(), profile == "WY" || profile == "KX");
        // The other company has no axis label: nothing kept from the first one.
        EXPECT_FALSE(w->menuAction(QStringLiteral("mnu1_fic_ana_1"))->isEnabled());
        // The caption goes back to the built text, so no label from the first company stays on the
        // item.
        EXPECT_EQ(w->menuAction(QStringLiteral("mnu1_fic_ana_1"))->text(), QStringLiteral("&Ventilations analytiques 1"));
        EXPECT_TRUE(w->menuAction(QStringLiteral("mnu1_fic"))->isEnabled());
    }
    // No message was shown at any point of the run. If one was, every recorded text is joined into
    // the failure output.
    EXPECT_TRUE(sui().messages.empty()) << sui().texts().join(QLatin1Char('|')).toStdString();
}

// When loading from the path file, mnu_local stays enabled for ST, QD and WY alike, unlike the
// profile rule that applies after choosing from a company list.
TEST_F(Menu, LocalStaysEnabledForEveryProfileWithoutACompanyList)
{
    for (const char* profile : {"ST", "QD", "WY"}) {
        co.talvero().execute(QStringLiteral("UPDATE strspecif SET spe_cod = ?"), {QLatin1String(profile)});
        QD_compta* w = startOnPathFile();
        EXPECT_TRUE(w->menuAction(QStringLiteral("mnu_local"))->isEnabled()) << profile;
        delete w;
    }
}

// Without a setting, the sibling program's file name comes from the program folder. Three triggers
// cover a missing file, a started program and a start that fails.
TEST_F(Menu, TalveroAutresStartsTheSiblingProgramFromTheProgramFolder)
{
    const QString program = co.prog() + QStringLiteral("/TALVERO_GESTION.EXE");
    QD_compta* w = start();  // no path file: only the program folder matters here
    // A fresh scripted interface, so messages and program starts recorded during start() are not
    // counted.
    setUi(std::make_unique<ScriptedUi>());
    QAction* a = w->menuAction(QStringLiteral("mnu_autre_gest"));
    a->trigger();
    // With the file missing, only the "introuvable" message appears and no start is requested.
    EXPECT_EQ(sui().texts(), QStringList{QStringLiteral("Le programme ") + program + QStringLiteral(" est introuvable.")});
    EXPECT_TRUE(sui().programs.isEmpty());

    // An empty file is enough, since the start itself goes through the scripted interface.
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    setUi(std::make_unique<ScriptedUi>());
    a->trigger();
    // The start request names the full path, and no message is shown.
    EXPECT_EQ(sui().programs, QStringList{program});
    EXPECT_TRUE(sui().messages.empty());

    // Makes the scripted start report failure. The interface is not replaced, and the previous
    // trigger recorded no message, so the failure message is the only text.
    sui().programStarts = false;
    a->trigger();
    EXPECT_EQ(sui().texts(),
              QStringList{QStringLiteral("Le programme ") + program + QStringLiteral(" ne peut pas être lancé.")});
}

// The installation setting programmes/gestion replaces the default file name. The program is
// looked for under that name in the program folder.
TEST_F(Menu, ProgramNamesAreInstallationSettings)
{
    // The program folder is also set in ctx before start.
    ctx.chemin_prog = co.prog();
    install::setValue(QStringLiteral("programmes/gestion"), QStringLiteral("talvero-gestion"));
    QFile f(co.prog() + QStringLiteral("/talvero-gestion"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QD_compta* w = startOnPathFile();
    w->menuAction(QStringLiteral("mnu_autre_gest"))->trigger();
    EXPECT_EQ(sui().programs, QStringList{co.prog() + QStringLiteral("/talvero-gestion")});
    // While the company list is shown the sibling program can be started too.
    delete w;
    // An empty company list is written before the second start.
    co.companyList({});
    w = start();
    // The menu holding the sibling program and its item are both enabled at this start.
    EXPECT_TRUE(w->menuAction(QStringLiteral("mnu_autres"))->isEnabled());
    EXPECT_TRUE(w->menuAction(QStringLiteral("mnu_autre_gest"))->isEnabled());
}

// Each small menu window gets its caption and white background, and has one item per entry window.
// An item is disabled until its entry window is registered.
TEST_F(Menu, TheHistoryAndLocalMenuWindowsOpenTheirEntryWindows)
{
    const struct {
        const char* name;
        const char* caption;
        // Pairs of item object name and the window that item opens.
        std::vector<std::pair<const char*, const char*>> items;  // item, window
    } windows[] = {
        {"QD_menuhisto",
         "Gestion des écritures sur l'historique comptable",
         {{"his_mnu_ach", "QD_saiach_h"}, {"his_mnu_vte", "QD_saivte_h"}, {"his_mnu_tre", "QD_saibqe_h"},
          {"his_mnu_od", "QD_saiod_h"}}},
        {"QD_menulocal",
         "Gestion des écritures saisie en local",
         {{"local_mnu_ach", "QD_saiach_bqe_l"}, {"local_mnu_tre", "QD_saibqe2_l"},
          {"local_pointage_ech", "QD_edtsai_sel_l"}}},
    };
    for (const auto& win : windows) {
        SCOPED_TRACE(win.name);
        // Before any entry window is registered under the name, its item is disabled.
        for (const auto& [item, target] : win.items)
            if (!WindowRegistry::instance().has(QLatin1String(target))) {
                // Built only while a target is still unregistered, since another test in the same
                // process may already have registered it. Deleted at once, so the open below
                // builds a new window after registration.
                auto* m = static_cast<MenuWindow*>(WindowRegistry::instance().open(QLatin1String(win.name)));
                EXPECT_FALSE(m->menuAction(QLatin1String(item))->isEnabled()) << item;
                delete m;
            }
        for (const auto& [item, target] : win.items)
            ensureWindow(QLatin1String(target));
        // Built after every target is registered, so all its items can be triggered.
        auto* m = static_cast<MenuWindow*>(WindowRegistry::instance().open(QLatin1String(win.name)));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->windowTitle(), QString::fromUtf8(win.caption));
        EXPECT_EQ(m->palette().color(QPalette::Window), QColor(Qt::white));
        for (const auto& [item, target] : win.items) {
            QAction* a = m->menuAction(QLatin1String(item));
            ASSERT_NE(a, nullptr) << item;
            // Each trigger must leave its entry window open in the registry.
            a->trigger();
            EXPECT_NE(WindowRegistry::instance().find(QLatin1String(target)), nullptr) << target;
        }
    }
    // Still open from the loop, since only the windows opened before registration were deleted.
    auto* local = static_cast<MenuWindow*>(WindowRegistry::instance().find(QStringLiteral("QD_menulocal")));
    // Captions of the parent items that hold local_mnu_ach, local_mnu_tre and local_pointage_ech.
    EXPECT_EQ(local->menuAction(QStringLiteral("local_mnu"))->text(), QStringLiteral("&Saisie écritures"));
    EXPECT_EQ(local->menuAction(QStringLiteral("local_pointage"))->text(), QStringLiteral("&Pointage relevés"));
    EXPECT_EQ(local->menuAction(QStringLiteral("local_pointage_ech"))->text(), QStringLiteral("&Echéancier"));
}

namespace {
// A window holding unfinished work: it refuses to close while `busy`.
class Busy : public Form {
public:
    // Shared by every instance, so the test can switch the guard after the window is open.
    static inline bool busy = true;
    // Returns false, refusing to close, while busy is set.
    bool queryUnload() override { return !busy; }
};
}

// Closing the main window, directly or through Quitter, first runs each open window's queryUnload.
// One refusal keeps every window open and requests no quit.
TEST_F(Menu, ClosingTheMainWindowAsksEachOpenWindowFirst)
{
    // Registered under a name no menu item uses, so only this test opens it.
    WindowRegistry::instance().add(QStringLiteral("test_busy"), [] { return new Busy; });
    QD_compta* w = startOnPathFile();
    Form* busy = WindowRegistry::instance().open(QStringLiteral("test_busy"));
    Busy::busy = true;
    // QWidget::close returns false when the close was refused.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(busy->isVisible());
    // Quitter goes through the same guard: no quit is recorded and the window stays shown.
    w->menuAction(QStringLiteral("mnu1_fic_qui"))->trigger();
    EXPECT_EQ(sui().quits, 0);
    EXPECT_TRUE(w->isVisible());

    // With the guard released, the same item quits exactly once and hides the main window.
    Busy::busy = false;
    w->menuAction(QStringLiteral("mnu1_fic_qui"))->trigger();
    EXPECT_EQ(sui().quits, 1);
    EXPECT_FALSE(w->isVisible());
    // Runs pending deferred deletions. After that, the registry no longer finds the busy window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowRegistry::instance().find(QStringLiteral("test_busy")), nullptr);
}
