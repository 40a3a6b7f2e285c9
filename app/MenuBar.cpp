#include "app/MenuBar.h"

QString windowFor(const MenuItem& item, const QString& profile)
{
    if (!item.variant.isEmpty() && item.variantProfiles.contains(profile, Qt::CaseSensitive))
        return item.variant;
    return item.window;
}

const std::vector<MenuItem>& mainMenu()
{
    static const std::vector<MenuItem> items = [] {
        std::vector<MenuItem> m;
        auto top = [&](const QString& name, const QString& caption, bool hidden = false) {
            MenuItem i;
            i.name = name;
            i.caption = caption;
            i.submenu = true;
            i.hidden = hidden;
            m.push_back(i);
        };
        auto item = [&](const QString& parent, const QString& name, const QString& caption, const QString& window = {},
                        const QString& variant = {}, const QStringList& variantProfiles = {}) -> MenuItem& {
            MenuItem i;
            i.parent = parent;
            i.name = name;
            i.caption = caption;
            i.window = window;
            i.variant = variant;
            i.variantProfiles = variantProfiles;
            m.push_back(i);
            return m.back();
        };
        const QStringList qdKxQz = {"QD", "KX", "QZ"};

        top("mnu1_fic", "&Fichiers");
        item("mnu1_fic", "mnu1_fic_gen", "&Comptes généraux", "QD_plan");
        item("mnu1_fic", "mnu1_fic_clt", "&Clients ", "QD_cltges");
        item("mnu1_fic", "mnu1_fic_frs", "&Fournisseurs", "QD_fouges");
        item("mnu1_fic", "mnu1_fic_ana", "&Ventilations analytiques").submenu = true;
        for (int a = 1; a <= 6; ++a)
            item("mnu1_fic_ana", QStringLiteral("mnu1_fic_ana_%1").arg(a),
                 QStringLiteral("&Ventilations analytiques %1").arg(a), "QD_anal");
        item("mnu1_fic", "mnu1_fic_jrx", "&Journaux comptables", "QD_parjrx");
        item("mnu1_fic", "mnu1_fic_clt_fou", "&Paramètres Client/fournisseur", "QD_parges");
        item("mnu1_fic", "mnu1_fic_pref", "&Préférences", "QD_preference");
        item("mnu1_fic", "mnu1_fic_mot", "&Mot de passe TALVERO", "hcmodcs1");
        {
            MenuItem& soc = item("mnu1_fic", "mnu1_soc", "&Gestion des dossiers");
            soc.submenu = true;
            soc.disabled = true;
        }
        item("mnu1_soc", "mnu1_fic_soc", "&Changement de dossier");
        item("mnu1_soc", "mnu1_fic_mps", "&Mot de Passe dossier");
        item("mnu1_soc", "mnu1_fic_new", "&Nouveau dossier", "QD_newdossier");
        item("mnu1_fic", "mnu1_fic_qui", "&Quitter");

        top("mnu_sai", "&Saisie écritures");
        item("mnu_sai", "mnu_sai_ach", "&Achats fournisseurs", "QD_saiach", "QD_saiach_bqe", {"QD", "KX", "VQ", "QW"});
        item("mnu_sai", "mnu_sai_vte", "&Ventes clients", "QD_saivte", "QD_saivte_bqe", {"QD"});
        item("mnu_sai", "mnu_sai_tre", "&Trésorerie", "QD_saibqe", "QD_saibqe2", {"QD", "KX"});
        item("mnu_sai", "mnu_sai_od", "&Opérations diverses", "QD_saiod");
        item("mnu_sai", "mnu_sai_anx", "&Soldes (A_nouveaux)", "QD_saian");
        item("mnu_sai", "mnu_sai_rem", "&Saisie d'une remise chèques", "QD_sairem", "QD_sairem2", {"YW", "KX"}).profiles =
            {"QZ", "KX", "QD", "WY", "XZ", "YW"};
        item("mnu_sai", "mnu_sai_rem_att", "saisie chèques &Attente", "QD_sairem_att", "QD_sairem_att2", {"KX"})
            .profiles = {"QZ", "KX"};
        item("mnu_sai", "mnu_sai_frais_dep", "saisie frais déplacement", "QD_saifrais_dep").profiles = {"KX"};
        item("mnu_sai", "mnu_sai_lcr", "&Transfert prélèvements", "QD_lcrbqe").profiles = {"QZ", "KX"};

        top("mnu_banc", "&Rapprochement bancaire");
        item("mnu_banc", "mnu_banc_0", "&Pointage relevé", "QD_edtsai", "QD_edtsai_sel", {"KX"});

        top("mnu_edt", "&Editions comptables");
        item("mnu_edt", "mnu_edt_jrx", "&Journaux", "QD_edtjrx", "QD_edtjrx2", qdKxQz);
        item("mnu_edt", "mnu_edt_bal", "&Balances", "QD_edtbal", "QD_edtbal2", qdKxQz);
        item("mnu_edt", "mnu_edt_glv", "&Grands livres", "QD_edtglv", "QD_edtglv2", {"QD", "KX", "ZV", "QZ", "YW", "WY"});
        item("mnu_edt", "mnu_edt_cen", "&Centralisateur", "QD_edtcen", "QD_edtcen2", qdKxQz);
        item("mnu_edt", "mnu_edt_res", "&Résultat", "QD_edtres", "QD_edtres2", qdKxQz);

        top("mnu_div", "&Divers");
        item("mnu_div", "mnu_div_let", "&Lettrage manuel", "QD_lettrage", "QD_lettrage2", qdKxQz);
        item("mnu_div", "mnu_div_del", "&Delettrage manuel", "QD_lettraged", "QD_lettraged2", qdKxQz);
        item("mnu_div", "mnu_div_let_auto", "lettrage &Automatique", "QD_lettauto", "QD_lettrage3", {"QZ", "KX"});
        item("mnu_div", "mnu_div_chg", "&Changement lettrage", "QD_outlet");
        item("mnu_div", "mnu_div_rel", "&Relances", "QD_edtrel");
        item("mnu_div", "mnu_div_clo", "&Clôture d'exercice", "QD_cloture");

        top("mnu_out", "&Utilitaires");
        item("mnu_out", "mnu_outils", "&Nouveaux utilitaires").hidden = true;
        {
            MenuItem& i = item("mnu_out", "mnu_outils_1", "& zone TRI_ANA");
            i.hidden = true;
            i.disabled = true;
        }
        item("mnu_out", "mnu_outils_3", "& zone ana6").hidden = true;
        item("mnu_out", "mnu_outils_2", "&mise à jour 90/91/92/95/96").hidden = true;
        item("mnu_out", "mnu_raz0", "------------------------------------------");
        item("mnu_out", "mnu_out_rec", "&Recherches diverses", "QD_outrec");
        item("mnu_out", "mnu_out_raz", "e&Ffacement des écritures nulles", "QD_outraz");
        item("mnu_out", "mnu_out_chg", "c&Hangement d'un n° de compte", "QD_outchg");
        item("mnu_out", "mnu_out_anx", "&Actualisation des montants 00");
        item("mnu_out", "mnu_raz1", "------------------------------------------");
        {
            MenuItem& i = item("mnu_out", "raz_8", "Effacement compte 8 - Année 2008", "QD_outraz8");
            i.hidden = true;
            i.disabled = true;
        }
        {
            MenuItem& i = item("mnu_out", "mnu_out_quenla_vte", "&Génération auto jal Ventes");
            i.submenu = true;
            i.disabled = true;
        }
        item("mnu_out_quenla_vte", "mnu_out_quenla_vte3", "&Copie du fichier facture");
        item("mnu_out_quenla_vte", "mnu_out_quenla_vte2", "&Generation d'un jal de vente");
        item("mnu_out", "mnu_out_impot", "&Transfert vers Compta Demat", "QD_demat");
        item("mnu_out", "mnu_out_ubo", "&Transfert vers Compta OWB", "KY_extowb").profiles = {"KY"};
        item("mnu_out", "mnu_out_quenla", "&Transfert vers Compta FISIWin", "hquenla").profiles = {"YW"};
        item("mnu_out", "mnu_out_drovask", "&Transfert vers Compta SAGE", "ZQ_extsage").profiles = {"ZQ", "XZ", "QD"};
        item("mnu_out", "mnu_out_pelvin", "&Transfert vers Compta PELVIN", "XQ_extpelvin").profiles = {"XQ"};
        item("mnu_out", "mnu_out_tres", "&Trésorerie transfert").disabled = true;
        item("mnu_out", "mnu_out_int_clt", "&Intégration fiches clients", "hcltedt").disabled = true;
        item("mnu_out", "mnu_out_int", "&Intégration écritures RUXA", "RUXA_int");
        item("mnu_out", "mnu_out_int_vorn", "Intégration OD - Vorn", "VORN_OD_int");
        item("mnu_out", "mnu_out_sup", "&Suppression d'un journal", "QD_outsup");
        {
            MenuItem& i = item("mnu_out", "mnu_out_lettrage", "&Mise à jour compta/lettrage", "QD_majlet");
            i.hidden = true;
            i.disabled = true;
        }
        item("mnu_out", "mnu_out_zip", "&Intégration ZIP").disabled = true;
        for (const auto& [name, caption] : std::vector<std::pair<QString, QString>>{
                 {"mnu_out_gen", "&Génération écritures"}}) {
            MenuItem& i = item("mnu_out", name, caption);
            i.hidden = true;
            i.disabled = true;
        }
        item("mnu_out", "mnu_out_ext", "&Extraction écritures", "houtext");
        for (const auto& [name, caption] : std::vector<std::pair<QString, QString>>{
                 {"mnu_out_cpy", "&Copie extraction/disquette"},
                 {"mnu_out_pruvo", "Maintenance Pruvo"},
                 {"mnu_out_clt", "&Nom du client Tarquinel"}}) {
            MenuItem& i = item("mnu_out", name, caption);
            i.hidden = true;
            i.disabled = true;
        }
        item("mnu_out", "mnu_out_441", "&Loi 441-6-1").hidden = true;
        item("mnu_out", "mnu_out_441_b", "&Loi 441-6-1 - calcul").hidden = true;
        {
            MenuItem& i = item("mnu_out", "mnu_out_cpt_f", "&Cpt Fuel");
            i.hidden = true;
            i.disabled = true;
        }

        // Top-level items with an action of their own.
        item({}, "mnu_local", "&Local", "QD_menulocal");
        item({}, "mnu_his", "h&Istorique");
        item({}, "mnu_cle", "&Sauvegarde cle USB");
        item({}, "mnu_util_ind", "&Recompactage");

        top("mnu_tlv", "&Talvero autres", true);
        item("mnu_tlv", "mnu_tlv_ges", "&Gestion commerciale");
        item("mnu_tlv", "mnu_tlv_cou", "&Gestion de vos courriers");
        top("mnu_autres", "&Talvero Autres");
        item("mnu_autres", "mnu_autre_gest", "&Gestion commerciale");
        item("mnu_autres", "mnu_autre_util", "&Gestion Fuel").hidden = true;
        return m;
    }();
    return items;
}
