#pragma once
#include "common/db/Database.h"
#include "common/db/Recordset.h"
#include "common/ui/Form.h"
#include "thirdparty/FouData.h"

class CodeCombo;
class DocumentList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QueryGrid;

// "Gestion des fournisseurs": the supplier file of talvero.mdb. List face (grid,
// selection, buttons) and record face (Frame100) replace one another.
class QD_fouges : public Form {
    Q_OBJECT
public:
    explicit QD_fouges(QWidget* parent = nullptr);
    void load() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Building
    void createListFace();
    void createSelectionFrame();
    void createRecordFace();
    QLineEdit* box(const char* name, int limit, QWidget* parent);

    // Handlers
    void cmdajout_Click();
    void cmdmodifier_Click();
    void cmdsupprime_Click();
    void Cmdannule_Click();
    void Cmdvalide_Click();
    void Cmdquitte_Click();
    void cmdimp_Click();
    void cmdexcel_Click();
    void cmdfou_Click();
    void DBGrid1_HeadClick(int column);
    void Txtcod_LostFocus();
    void Txtnom_LostFocus();
    void Combo2_Click();
    void txtchemin_LostFocus();

    // Procedures
    void init_fiche();
    void ecrit_fiche();
    void charge_fiche();
    void liste_clients_lien();
    void cherche_client_lien();
    void liste_tranche_codes();
    void liste_tranche_noms();
    void req_grille_fournisseurs();
    void retour_liste();          // the cancel's work, without its error box
    void montre_fiche();          // record face shown
    void ouvre_rs1_code(const QString& code);
    QString dossier_documents() const;
    bool vq() const;

    // Databases and queries
    Database Db1;                 // talvero.mdb
    Recordset Rs1;                // the window's supplier recordset
    fou::Query req_fou;           // the selection without its order
    fou::Query req_edition;       // what the printed list reads
    fou::Query req_grille;        // the list the grid shows, with its order
    int nbre_combo2 = 0;
    bool loaded_ = false;
    bool busy_ = false;           // a handler is running: focus moves are not the user's

    // List face
    QLabel* gridCaption_ = nullptr;
    QueryGrid* DBGrid1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QPushButton *cmdajout = nullptr, *cmdmodifier = nullptr, *cmdsupprime = nullptr, *cmdimp = nullptr,
                *cmdexcel = nullptr, *Cmdquitte = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLineEdit *selcodd = nullptr, *selcodf = nullptr, *selnomd = nullptr, *selnomf = nullptr;
    CodeCombo *Combo10 = nullptr, *Combo11 = nullptr, *Combo12 = nullptr, *Combo13 = nullptr;
    QRadioButton* Option3[2] = {nullptr, nullptr};

    // Record face
    QGroupBox* Frame100 = nullptr;
    QLineEdit *Txtcod = nullptr, *Txtnom = nullptr, *Txtresp = nullptr, *Txtad1 = nullptr, *Txtad2 = nullptr,
              *Txtad3 = nullptr, *Txtcp = nullptr, *Txtvil = nullptr, *Txtfax = nullptr, *Txttel = nullptr,
              *Txtfax2 = nullptr, *Txttel2 = nullptr, *Txtmail = nullptr, *txtclt = nullptr, *txtport = nullptr,
              *txtreglt = nullptr, *txtchemin = nullptr;
    QPlainTextEdit* txtmemo = nullptr;
    CodeCombo* Combo2 = nullptr;
    QGroupBox *Frame4 = nullptr, *Frame24 = nullptr;
    QRadioButton* Option1[2] = {nullptr, nullptr};
    QLabel* lblchemin = nullptr;
    DocumentList* DBGrid2 = nullptr;
    QPushButton *Cmdvalide = nullptr, *Cmdannule = nullptr, *cmdfou = nullptr;
};
