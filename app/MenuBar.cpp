/*
 * Holds the menu tables of the main, history and local menu windows, and turns a table into Qt
 * menus. Each table is a flat vector filled once, on first call, by the Table helper in the order
 * of its calls. An item names its parent menu by name, so buildMenuBar must meet a parent before
 * its children. windowFor picks the window an item opens for a profile code, and findItem maps a
 * chosen action's name back to its item for callers that dispatch on MenuAct.
 */
#include "app/MenuBar.h"
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

QString windowFor(const MenuItem& item, const QString& profile)
{
    // onlyProfiles is tested first, so an item kept for other profiles opens nothing even when it
    // has a variant. With mnu_sai_ach (variant profiles QD, KX, VQ, QW), profile "KX" gives
    // "QD_saiach_bqe" and profile "ZV" gives "QD_saiach". With mnu_out_ubo (onlyProfiles KY),
    // profile "QD" gives an empty string.
    if (!item.onlyProfiles.isEmpty() && !item.onlyProfiles.contains(profile, Qt::CaseSensitive))
        return {};
    if (!item.variant.isEmpty() && item.variantProfiles.contains(profile, Qt::CaseSensitive))
        return item.variant;
    return item.window;
}

namespace {
// Builds a table of items in order.
class Table {
public:
    std::vector<MenuItem> m;

    // A top menu has no parent, so buildMenuBar adds it straight to the bar. act is forced to
    // Nothing because choosing a menu title runs no action.
    MenuItem& top(const QString& name, const QString& caption)
    {
        MenuItem& i = add({}, name, caption, {});
        i.submenu = true;
        i.act = MenuAct::Nothing;
        return i;
    }
    // Like top, but nested under parent. The parent must already be in the table for buildMenuBar
    // to find its QMenu.
    MenuItem& sub(const QString& parent, const QString& name, const QString& caption)
    {
        MenuItem& i = add(parent, name, caption, {});
        i.submenu = true;
        i.act = MenuAct::Nothing;
        return i;
    }
    // act follows from window. An empty window gives Nothing, which separators and inert items
    // rely on; any other window gives Window. variant and variantProfiles are only read by
    // windowFor.
    MenuItem& add(const QString& parent, const QString& name, const QString& caption, const QString& window,
                  const QString& variant = {}, const QStringList& variantProfiles = {})
    {
        MenuItem i;
        i.parent = parent;
        i.name = name;
        i.caption = caption;
        i.window = window;
        i.variant = variant;
        i.variantProfiles = variantProfiles;
        i.act = window.isEmpty() ? MenuAct::Nothing : MenuAct::Window;
        m.push_back(i);
        return m.back();
    }
    // Builds the item through add, then overrides the act that add derived. This lets a non-Window
    // action still carry a window, as History and Tools do for the window behind their password
    // frame.
    MenuItem& act(const QString& parent, const QString& name, const QString& caption, MenuAct a,
                  const QString& window = {})
    {
        MenuItem& i = add(parent, name, caption, window);
        i.act = a;
        return i;
    }
    // key is the installation setting read when the program is launched, and file is the name used
    // when that setting is absent.
    MenuItem& program(const QString& parent, const QString& name, const QString& caption, const QString& key,
                      const QString& file)
    {
        MenuItem& i = act(parent, name, caption, MenuAct::Program);
        i.program = key;
        i.programFile = file;
        return i;
    }
};

// Makes an item both invisible and disabled, and returns the same item so more fields can be set
// in the same statement.
MenuItem& hiddenOff(MenuItem& i)
{
    i.hidden = true;
    i.disabled = true;
    return i;
}
}

// Built on the first call by the lambda in the static initializer, then returned by reference.
// MenuWindow and QD_compta keep references to these items for the life of the program.
const std::vector<MenuItem>& mainMenu()
{
    static const std::vector<MenuItem> items = [] {
        Table t;
        // Variant profiles shared by the edition and lettering items below.
        const QStringList qdKxQz = {"QD", "KX", "QZ"};
        // Caption of the separator lines. Their items have no window, so add gives them
        // MenuAct::Nothing.
        const QString sep = QStringLiteral("------------------------------------------");

        t.top("mnu1_fic", "&Fichiers");
        t.add("mnu1_fic", "mnu1_fic_gen", "&Comptes généraux", "QD_plan");
        t.add("mnu1_fic", "mnu1_fic_clt", "&Clients ", "QD_cltges");
        t.add("mnu1_fic", "mnu1_fic_frs", "&Fournisseurs", "QD_fouges");
        t.sub("mnu1_fic", "mnu1_fic_ana", "&Ventilations analytiques");
        // Six items, mnu1_fic_ana_1 to mnu1_fic_ana_6, all open QD_anal. The last character of
        // each name is the axis number, which QD_compta reads back with right(1) to relabel the
        // item and to set ctx.axe_ana.
        for (int a = 1; a <= 6; ++a)
            t.add("mnu1_fic_ana", QStringLiteral("mnu1_fic_ana_%1").arg(a),
                  QStringLiteral("&Ventilations analytiques %1").arg(a), "QD_anal");
        t.add("mnu1_fic", "mnu1_fic_jrx", "&Journaux comptables", "QD_parjrx");
        t.add("mnu1_fic", "mnu1_fic_clt_fou", "&Paramètres Client/fournisseur", "QD_parges");
        t.add("mnu1_fic", "mnu1_fic_pref", "&Préférences", "QD_preference");
        t.add("mnu1_fic", "mnu1_fic_mot", "&Mot de passe TALVERO", "hcmodcs1");
        // The sub-menu is built disabled, and a disabled menu action also blocks the three items
        // added under it.
        t.sub("mnu1_fic", "mnu1_soc", "&Gestion des dossiers").disabled = true;
        t.act("mnu1_soc", "mnu1_fic_soc", "&Changement de dossier", MenuAct::ChangeCompany);
        t.act("mnu1_soc", "mnu1_fic_mps", "&Mot de Passe dossier", MenuAct::CompanyPassword);
        t.add("mnu1_soc", "mnu1_fic_new", "&Nouveau dossier", "QD_newdossier");
        t.act("mnu1_fic", "mnu1_fic_qui", "&Quitter", MenuAct::Quit);

        t.top("mnu_sai", "&Saisie écritures");
        t.add("mnu_sai", "mnu_sai_ach", "&Achats fournisseurs", "QD_saiach", "QD_saiach_bqe", {"QD", "KX", "VQ", "QW"});
        t.add("mnu_sai", "mnu_sai_vte", "&Ventes clients", "QD_saivte", "QD_saivte_bqe", {"QD"});
        t.add("mnu_sai", "mnu_sai_tre", "&Trésorerie", "QD_saibqe", "QD_saibqe2", {"QD", "KX"});
        t.add("mnu_sai", "mnu_sai_od", "&Opérations diverses", "QD_saiod");
        t.add("mnu_sai", "mnu_sai_anx", "&Soldes (A_nouveaux)", "QD_saian");
        // profiles and variantProfiles differ. profiles decides for which codes the item is
        // enabled after a company load; variantProfiles only decides which window opens. Here YW
        // and KX get QD_sairem2, while QZ, QD, WY and XZ get QD_sairem.
        t.add("mnu_sai", "mnu_sai_rem", "&Saisie d'une remise chèques", "QD_sairem", "QD_sairem2", {"YW", "KX"})
            .profiles = {"QZ", "KX", "QD", "WY", "XZ", "YW"};
        t.add("mnu_sai", "mnu_sai_rem_att", "saisie chèques &Attente", "QD_sairem_att", "QD_sairem_att2", {"KX"})
            .profiles = {"QZ", "KX"};
        t.add("mnu_sai", "mnu_sai_frais_dep", "saisie frais déplacement", "QD_saifrais_dep").profiles = {"KX"};
        t.add("mnu_sai", "mnu_sai_lcr", "&Transfert prélèvements", "QD_lcrbqe").profiles = {"QZ", "KX"};

        t.top("mnu_banc", "&Rapprochement bancaire");
        t.add("mnu_banc", "mnu_banc_0", "&Pointage relevé", "QD_edtsai", "QD_edtsai_sel", {"KX"});

        t.top("mnu_edt", "&Editions comptables");
        t.add("mnu_edt", "mnu_edt_jrx", "&Journaux", "QD_edtjrx", "QD_edtjrx2", qdKxQz);
        t.add("mnu_edt", "mnu_edt_bal", "&Balances", "QD_edtbal", "QD_edtbal2", qdKxQz);
        t.add("mnu_edt", "mnu_edt_glv", "&Grands livres", "QD_edtglv", "QD_edtglv2", {"QD", "KX", "ZV", "QZ", "YW", "WY"});
        t.add("mnu_edt", "mnu_edt_cen", "&Centralisateur", "QD_edtcen", "QD_edtcen2", qdKxQz);
        t.add("mnu_edt", "mnu_edt_res", "&Résultat", "QD_edtres", "QD_edtres2", qdKxQz);

        t.top("mnu_div", "&Divers");
        t.add("mnu_div", "mnu_div_let", "&Lettrage manuel", "QD_lettrage", "QD_lettrage2", qdKxQz);
        t.add("mnu_div", "mnu_div_del", "&Delettrage manuel", "QD_lettraged", "QD_lettraged2", qdKxQz);
        t.add("mnu_div", "mnu_div_let_auto", "lettrage &Automatique", "QD_lettauto", "QD_lettrage3", {"QZ", "KX"});
        t.add("mnu_div", "mnu_div_chg", "&Changement lettrage", "QD_outlet");
        t.add("mnu_div", "mnu_div_rel", "&Relances", "QD_edtrel");
        t.add("mnu_div", "mnu_div_clo", "&Clôture d'exercice", "QD_cloture");

        // Top-level items with an action of their own.
        t.add({}, "mnu_local", "&Local", "QD_menulocal");
        // Like mnu_local above and the two items below, this has no parent and so sits on the bar
        // itself. QD_menuhisto stays as its window so its availability can be checked, but
        // choosing it first shows the service-password frame.
        t.act({}, "mnu_his", "h&Istorique", MenuAct::History, "QD_menuhisto");
        t.add({}, "mnu_cle", "&Sauvegarde cle USB", "mnu_cle");
        t.add({}, "mnu_util_ind", "&Recompactage", "mnu_util_ind");

        t.top("mnu_out", "&Utilitaires");
        // The tools entry is hidden but keeps its Tools act and QD_coutils window.
        t.act("mnu_out", "mnu_outils", "&Nouveaux utilitaires", MenuAct::Tools, "QD_coutils").hidden = true;
        hiddenOff(t.add("mnu_out", "mnu_outils_1", "& zone TRI_ANA", "mnu_outils_1"));
        t.add("mnu_out", "mnu_outils_3", "& zone ana6", "mnu_outils_3").hidden = true;
        t.add("mnu_out", "mnu_outils_2", "&mise à jour 90/91/92/95/96", "mnu_outils_2").hidden = true;
        // A separator line: no window, so act Nothing, and choosing it does nothing.
        t.add("mnu_out", "mnu_raz0", sep, {});
        t.add("mnu_out", "mnu_out_rec", "&Recherches diverses", "QD_outrec");
        t.add("mnu_out", "mnu_out_raz", "e&Ffacement des écritures nulles", "QD_outraz");
        t.add("mnu_out", "mnu_out_chg", "c&Hangement d'un n° de compte", "QD_outchg");
        t.add("mnu_out", "mnu_out_anx", "&Actualisation des montants 00", "mnu_out_anx");
        t.add("mnu_out", "mnu_raz1", sep, {});
        hiddenOff(t.add("mnu_out", "raz_8", "Effacement compte 8 - Année 2008", "QD_outraz8"));
        t.sub("mnu_out", "mnu_out_quenla_vte", "&Génération auto jal Ventes").disabled = true;
        t.add("mnu_out_quenla_vte", "mnu_out_quenla_vte3", "&Copie du fichier facture", {});
        t.add("mnu_out_quenla_vte", "mnu_out_quenla_vte2", "&Generation d'un jal de vente", {});
        t.add("mnu_out", "mnu_out_impot", "&Transfert vers Compta Demat", "QD_demat");
        {
            MenuItem& i = t.add("mnu_out", "mnu_out_ubo", "&Transfert vers Compta OWB", "KY_extowb");
            // Setting both lists disables the item for other profiles and makes windowFor return
            // nothing for them.
            i.profiles = i.onlyProfiles = {"KY"};
        }
        {
            MenuItem& i = t.add("mnu_out", "mnu_out_quenla", "&Transfert vers Compta FISIWin", "hquenla");
            i.profiles = i.onlyProfiles = {"YW"};
        }
        {
            MenuItem& i = t.add("mnu_out", "mnu_out_drovask", "&Transfert vers Compta SAGE", "ZQ_extsage");
            i.profiles = i.onlyProfiles = {"ZQ", "XZ", "QD"};
        }
        {
            MenuItem& i = t.add("mnu_out", "mnu_out_pelvin", "&Transfert vers Compta PELVIN", "XQ_extpelvin");
            i.profiles = i.onlyProfiles = {"XQ"};
        }
        t.add("mnu_out", "mnu_out_tres", "&Trésorerie transfert", {}).disabled = true;
        {
            // Built disabled, and windowFor also returns nothing for every profile but YW.
            MenuItem& i = t.add("mnu_out", "mnu_out_int_clt", "&Intégration fiches clients", "hcltedt");
            i.disabled = true;
            i.onlyProfiles = {"YW"};
        }
        t.add("mnu_out", "mnu_out_int", "&Intégration écritures RUXA", "RUXA_int");
        t.add("mnu_out", "mnu_out_int_vorn", "Intégration OD - Vorn", "VORN_OD_int");
        t.add("mnu_out", "mnu_out_sup", "&Suppression d'un journal", "QD_outsup");
        hiddenOff(t.add("mnu_out", "mnu_out_lettrage", "&Mise à jour compta/lettrage", "QD_majlet")).onlyProfiles =
            {"QZ"};
        // The system names no control for this item.
        t.add("mnu_out", "mnu_out_zip", "&Intégration ZIP", {}).disabled = true;
        hiddenOff(t.add("mnu_out", "mnu_out_gen", "&Génération écritures", {}));
        t.add("mnu_out", "mnu_out_ext", "&Extraction écritures", "houtext");
        hiddenOff(t.add("mnu_out", "mnu_out_cpy", "&Copie extraction/disquette", {}));
        hiddenOff(t.add("mnu_out", "mnu_out_pruvo", "Maintenance Pruvo", "mnu_out_pruvo"));
        hiddenOff(t.add("mnu_out", "mnu_out_clt", "&Nom du client Tarquinel", "mnu_out_clt"));
        {
            MenuItem& i = t.add("mnu_out", "mnu_out_441", "&Loi 441-6-1", "QD_lettraged3");
            i.hidden = true;
            i.onlyProfiles = {"QD", "KX"};
        }
        t.add("mnu_out", "mnu_out_441_b", "&Loi 441-6-1 - calcul", "mnu_out_441_b").hidden = true;
        hiddenOff(t.add("mnu_out", "mnu_out_cpt_f", "&Cpt Fuel", "mnu_out_cpt_f"));

        // This launcher menu is hidden, while mnu_autres below stays visible with its own program
        // entries.
        t.top("mnu_tlv", "&Talvero autres").hidden = true;
        t.program("mnu_tlv", "mnu_tlv_ges", "&Gestion commerciale", "talvero", "TALVERO.EXE");
        t.program("mnu_tlv", "mnu_tlv_cou", "&Gestion de vos courriers", "courriers", "DODEZUVI.EXE");
        t.top("mnu_autres", "&Talvero Autres");
        t.program("mnu_autres", "mnu_autre_gest", "&Gestion commerciale", "gestion", "TALVERO_GESTION.EXE");
        t.program("mnu_autres", "mnu_autre_util", "&Gestion Fuel", "fuel", "TALVERO_RDL.EXE").hidden = true;
        return t.m;
    }();
    return items;
}

const std::vector<MenuItem>& historyMenu()
{
    // Same build-once pattern as mainMenu. Every item has a window, because MenuWindow only opens
    // item windows.
    static const std::vector<MenuItem> items = [] {
        Table t;
        t.top("his_mnu", "&Saisie écritures");
        t.add("his_mnu", "his_mnu_ach", "&Achats fournisseurs", "QD_saiach_h");
        t.add("his_mnu", "his_mnu_vte", "&Ventes clients", "QD_saivte_h");
        t.add("his_mnu", "his_mnu_tre", "&Trésorerie", "QD_saibqe_h");
        t.add("his_mnu", "his_mnu_od", "&Opérations diverses", "QD_saiod_h");
        return t.m;
    }();
    return items;
}

const std::vector<MenuItem>& localMenu()
{
    // Two top menus in one table, each followed by its own items so buildMenuBar finds the parent
    // first.
    static const std::vector<MenuItem> items = [] {
        Table t;
        t.top("local_mnu", "&Saisie écritures");
        t.add("local_mnu", "local_mnu_ach", "&Achats fournisseurs", "QD_saiach_bqe_l");
        t.add("local_mnu", "local_mnu_tre", "&Trésorerie", "QD_saibqe2_l");
        t.top("local_pointage", "&Pointage relevés");
        t.add("local_pointage", "local_pointage_ech", "&Echéancier", "QD_edtsai_sel_l");
        return t.m;
    }();
    return items;
}

const MenuItem* findItem(const std::vector<MenuItem>& items, const QString& name)
{
    // Linear search by name. If a name were repeated, the first match would win; an unknown name
    // gives null, which both callers treat as nothing to do.
    for (const MenuItem& i : items)
        if (i.name == name)
            return &i;
    return nullptr;
}

QHash<QString, QAction*> buildMenuBar(QMenuBar* bar, const std::vector<MenuItem>& items,
                                      const std::function<void(const QString&)>& chosen)
{
    // actions is what the caller gets back; menus only resolves parent names while the table is
    // walked.
    QHash<QString, QAction*> actions;
    QHash<QString, QMenu*> menus;
    for (const MenuItem& item : items) {
        QAction* action = nullptr;
        // The parent is looked up among the menus built so far. A parent not yet built yields
        // null, and the item then lands on the bar.
        QMenu* parentMenu = item.parent.isEmpty() ? nullptr : menus.value(item.parent);
        if (item.submenu) {
            QMenu* m = parentMenu ? parentMenu->addMenu(item.caption) : bar->addMenu(item.caption);
            m->setObjectName(item.name);
            menus.insert(item.name, m);
            // The menu's own action stands for it in the returned hash, so hiding or disabling
            // that action hides or disables the whole menu.
            action = m->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(item.caption) : bar->addAction(item.caption);
            // The name is copied into the lambda, so the slot does not point back into the table.
            const QString name = item.name;
            // bar is the context object, so the connection ends when the bar is destroyed.
            QObject::connect(action, &QAction::triggered, bar, [chosen, name] { chosen(name); });
        }
        action->setObjectName(item.name);
        // The initial state comes from the table; callers may later change enabled state through
        // the returned actions.
        action->setVisible(!item.hidden);
        action->setEnabled(!item.disabled);
        actions.insert(item.name, action);
    }
    return actions;
}
