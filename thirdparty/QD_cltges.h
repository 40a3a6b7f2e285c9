#pragma once
#include "common/db/Database.h"
#include "common/db/Recordset.h"
#include "common/ui/Form.h"
#include "thirdparty/CltSelection.h"
#include <QHash>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class DocumentList;
class QueryGrid;

// The customer window "Gestion des clients": the customers of strclient in
// talvero.mdb, a list face (selection frame Frame8, grid DBGrid1, command frame
// Frame3) and a record face (Frame100). An option button of a control array
// is named with its index: "Option3(0)".
class QD_cltges : public Form {
    Q_OBJECT
public:
    explicit QD_cltges(QWidget* parent = nullptr);
    void load() override;

    // List face
    void req_grille_clients();
    void liste_tranche_codes();
    void liste_tranche_noms();
    void liste_sel_familles();
    void liste_sel_sous_familles();
    void liste_sel_representants();
    void liste_sel_remises();
    void liste_sel_concessionnaires();
    void liste_sel_commerciaux();
    void liste_sel_remises_pa();
    void liste_sel_jours();
    void DBGrid1_Click(int row);
    void DBGrid1_HeadClick(int col);
    void cmdquitte_Click();

    // Maintenance
    void cmdajout_Click();
    void cmdmodifier_Click();
    void cmdsupprime_Click();
    void cmdannule_Click();
    void cmdvalide_Click();
    void Txtcod_LostFocus();
    void cmdtypcde_Click();
    void cmdprecedent_Click();
    void cmdsuivant_Click();

    // Record
    void init_client();
    void charge_client();
    void ecrit_client();

    // Code look-ups of the record face
    void charge_listes_codes();
    void liste_jours_tournee();
    void liste_modes_reglement();
    void liste_familles();
    void liste_sous_familles();
    void liste_representants();
    void liste_commerciaux();
    void liste_codes_remise();
    void liste_remises_pa();
    void liste_concessionnaires();
    void choix_mode_reglement();
    void choix_famille();
    void choix_sous_famille();
    void choix_representant();
    void choix_commercial();
    void choix_code_remise();
    void choix_remise_pa();
    void choix_concessionnaire();
    void cherche_mode_reglement();
    void cherche_famille();
    void cherche_sous_famille();
    void cherche_representant();
    void cherche_commercial();
    void cherche_code_remise();
    void cherche_remise_pa();
    void cherche_concessionnaire();
    void controle_nom();
    void controle_tarif();

    // Option pairs mirrored into their hidden boxes
    void Option1_Click(int index);
    void Option4_Click(int index);
    void Option6_Click(int index);
    void Option7_Click(int index);
    void Option14_Click(int index);

    // Printed lists, CSV list, documents, sales history, commissions
    void cmdimp_Click();
    void cmdexcel_Click();
    void liste_documents();
    void txtchemin_LostFocus();
    void cmdhisto_Click();
    void maj_taux_commission();

    // Read back by the tests and the other procedures
    const CltQuery& listQuery() const { return req_liste_; }
    const CltQuery& selectionQuery() const { return req_clt_; }
    const Recordset& listRecordset() const { return Rs1; }
    QString documentsYear() const { return chemin_vq_an; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Construction
    QWidget* createSelectionFrame();
    QWidget* createCommandFrame();
    QWidget* createRecordFrame();
    QLineEdit* box(const QString& name, int maxLength, QWidget* parent);
    QComboBox* combo(const QString& name, QWidget* parent);
    QRadioButton* option(const QString& array, int index, const QString& caption, QWidget* parent);
    QRadioButton* opt(const QString& array, int index) const;
    void connectHandlers();

    // The list face and the record face, exactly one shown.
    void showList();
    void showRecord();
    void openList(const CltQuery& q);   // Rs1 and DBGrid1 on the query
    bool findCustomer(const QString& code, Recordset& rs) const;
    QString gridCode(int row) const;
    void navigate(int step);
    void edt_liste(class LandscapeList& l);
    void edt_repertoire(class LandscapeList& l);
    void edt_consignes(class LandscapeList& l);
    void maj_lignes_facture();
    void maj_analytique();
    bool codesInconnus() const;
    bool readOnlyKx() const;

    // One member of the code look-ups.
    struct Member {
        QComboBox* combo = nullptr;
        QLineEdit* codeBox = nullptr;
        QString table, codeField;
        QStringList fields;       // joined by " # "
        QStringList markers;      // appended after the rows
        int width = 0;            // fixed code width, 0: up to the first "#"
        int* count = nullptr;
    };
    void buildMember(Member& m);
    void chooseMember(Member& m);
    void lookUpMember(Member& m);
    static QString codeBeforeHash(const QString& text);

    // Controls: list face
    QGroupBox* Frame8 = nullptr;
    QLineEdit *selcodd = nullptr, *selcodf = nullptr, *selnomd = nullptr, *selnomf = nullptr;
    QComboBox *Combo10 = nullptr, *Combo11 = nullptr, *Combo12 = nullptr, *Combo13 = nullptr, *Combo14 = nullptr;
    QComboBox *Combo30 = nullptr, *Combo40 = nullptr, *Combo50 = nullptr, *Combo60 = nullptr;
    QComboBox *Combo70 = nullptr, *Combo80 = nullptr, *Combo90 = nullptr;
    QLabel *Label35 = nullptr, *Label30 = nullptr, *Label20 = nullptr, *Label10 = nullptr;
    QCheckBox *Check8 = nullptr, *Check9 = nullptr, *Check10 = nullptr;
    QueryGrid* DBGrid1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame23 = nullptr;
    QPushButton *cmdajout = nullptr, *cmdmodifier = nullptr, *cmdsupprime = nullptr, *cmdimp = nullptr,
                *cmdexcel = nullptr, *cmdquitte = nullptr;

    // Controls: record face
    QGroupBox* Frame100 = nullptr;
    QLineEdit *Txtcod = nullptr, *Txtint = nullptr, *Txtnom = nullptr, *Txtresp = nullptr, *Txtnic = nullptr,
              *Txtexp = nullptr;
    QLabel* txtdatcre = nullptr;
    QLineEdit *Txtad1 = nullptr, *Txtad2 = nullptr, *Txtad3 = nullptr, *Txtcp = nullptr, *Txtvil = nullptr;
    QLineEdit *Txtadf1 = nullptr, *Txtadf2 = nullptr, *Txtadf3 = nullptr, *Txtcpf = nullptr, *Txtvilf = nullptr;
    QLineEdit *Txtadl1 = nullptr, *Txtadl2 = nullptr, *Txtadl3 = nullptr, *txtadl4 = nullptr, *Txtcpl = nullptr,
              *Txtvill = nullptr;
    QLineEdit *Txttel = nullptr, *Txtfax = nullptr, *Txttel2 = nullptr, *Txtfax2 = nullptr, *Txtmail = nullptr;
    QLineEdit *Txtbque = nullptr, *Txtguic = nullptr, *Txtncpt = nullptr, *Txtrib = nullptr, *Txtdom = nullptr,
              *Txtrglt = nullptr, *txttrt = nullptr, *txtenc = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit *Txtcdf = nullptr, *Txtcdsf = nullptr, *Txtrep = nullptr, *txtcomm = nullptr, *Txttar = nullptr,
              *Txtrem = nullptr, *txtcrem = nullptr, *Txtcrempa = nullptr, *txtconcess = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr, *Combo5 = nullptr,
              *Combo6 = nullptr, *Combo7 = nullptr, *Combo8 = nullptr, *Combo9 = nullptr;
    QLabel *Label22 = nullptr, *Label24 = nullptr, *Label26 = nullptr, *Label34 = nullptr, *Label9 = nullptr,
           *Label18 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
              *Check6 = nullptr, *Check7 = nullptr;
    QLineEdit* txtexem = nullptr;
    QLineEdit *txtcsg = nullptr, *txtconsig = nullptr, *txtdeconsig = nullptr, *txtdiffconsig = nullptr,
              *txttsp = nullptr, *txtgra = nullptr, *txthisto = nullptr;
    QGroupBox *Frame10 = nullptr, *Frame11 = nullptr, *Frame12 = nullptr, *Frame13 = nullptr, *Frame15 = nullptr,
              *Frame19 = nullptr, *Frame20 = nullptr, *Frame22 = nullptr, *Frame24 = nullptr, *Frame25 = nullptr,
              *Frame26 = nullptr;
    QLabel *lblrelance = nullptr, *lblchemin = nullptr;
    QLineEdit* txtchemin = nullptr;
    DocumentList* DBGrid2 = nullptr;
    QPlainTextEdit* txtmemo = nullptr;
    QPushButton *cmdvalide = nullptr, *cmdannule = nullptr, *cmdprecedent = nullptr, *cmdsuivant = nullptr,
                *cmdtypcde = nullptr, *cmdhisto = nullptr;
    QueryGrid *DBGrid17 = nullptr, *DBGrid5 = nullptr;
    QHash<QString, QRadioButton*> options_;

    // Databases
    Database Db1;   // talvero.mdb
    Database Db4;   // vente.mdb (KX)
    Database Db5;   // historic.mdb (KX)
    Database Db6;   // typecde.mdb (KX)
    Database Db7;   // compta.mdb of CHEMINKX.QF (KX)
    Database Db8;   // negoce.mdb (VQ)
    Database Db3;   // vente.mdb for the sales history, opened at the first click

    // Form-level state
    Recordset Rs1;
    CltQuery req_clt_;
    CltQuery req_liste_;   // this window's own last list query
    QString req_sql;
    QString anc_cdf, anc_cdsf;
    double anc_enc = 0;
    QString chemin_vq_an;
    int nbre_combo1 = 0, nbre_combo2 = 0, nbre_combo3 = 0, nbre_combo4 = 0, nbre_combo5 = 0, nbre_combo6 = 0,
        nbre_combo7 = 0, nbre_combo8 = 0, nbre_combo9 = 0;
    Member mRglt_, mFam_, mSfam_, mRep_, mComm_, mRem_, mRempa_, mConcess_;
    using Choice = void (QD_cltges::*)();
    QHash<QComboBox*, Choice> choices_;   // the code look-up lists and their choice
    QHash<QComboBox*, bool> edited_;      // the user typed into the list since it was last set
    bool loading_ = false;
};
