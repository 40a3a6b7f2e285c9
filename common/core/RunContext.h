#pragma once
#include <QString>

// The values shared by every window for the whole run, under the system's own
// names. Nothing of it is saved; loading a company fills it again.
struct RunContext {
    // Folders and company
    QString chemin_prog;      // program folder, no trailing separator
    QString chemin_donnees;   // data folder of the company, with a trailing separator
    QString code_dossier;     // profile code
    QString nom_dossier;      // company name
    QString soc_choisie;      // company row chosen, then the company name
    QString mot_dossier;      // password typed and verified for the chosen row
    QString rep_dossier;      // folder name of the chosen row

    // Open period (yyyymmdd)
    QString exo_deb_tri;
    QString exo_fin_tri;

    // Analytic axes
    QString lib_ana1, lib_ana2, lib_ana3, lib_ana4, lib_ana5, lib_ana6;
    QString axe_ana;

    // Account picker
    QString cpt_demande;
    QString typ_jrx_appel;
    bool mode_ajout_cpt = false;
    bool mode_modif_cpt = false;

    // Other hand-over fields
    QString aig_integ;
    QString cpt_lettrage;
    QString aig_anomalie;
    QString num_semaine;
    QString mot_gestion;
    QString req_liste;

    // Add and modify switches of the list windows without a pair of their own
    bool mode_ajout = false;
    bool mode_modif = false;
    bool mode_ajout_clt = false;
    bool mode_modif_clt = false;
    bool mode_ajout_fou = false;
    bool mode_modif_fou = false;

    QString& lib_ana(int axis);  // 1 to 6
    void reset() { *this = RunContext(); }
};

extern RunContext ctx;
