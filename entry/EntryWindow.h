#pragma once
#include "common/db/Database.h"
#include "common/ui/Form.h"
#include "entry/EntryConfig.h"
#include "entry/EntryRules.h"
#include "entry/EntryLedger.h"
#include <QPointer>
#include <array>
#include <memory>

class CodeCombo;
class DateBox;
class QueryGrid;
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The entry window of the purchase design, shared by its copies: a journal
// browse with filters and header re-sort; a piece header whose validation
// numbers the piece and writes line 1; a line frame that writes each line at
// once and proposes the remaining difference; the piece grid to reopen a line;
// the account, analytic and third-party choosers and the account picker.
// Everything that differs between copies is in EntryConfig; every write goes
// through EntryLedger and every check through EntryRules.
//
// The create and modify modes belong to the window (mode_ajout / mode_modif
// below), not to the run context, so another window cannot change how a
// validated line is written.
class EntryWindow : public Form {
    Q_OBJECT
public:
    explicit EntryWindow(const EntryConfig& config, QWidget* parent = nullptr);
    ~EntryWindow() override;

    void load() override;
    bool queryUnload() override;

    bool mode_ajout() const { return mode_ajout_; }
    bool mode_modif() const { return mode_modif_; }
    const EntryConfig& config() const { return cfg_; }

    // Opening, browse (journal, filters, sort).
    void charge_saisie();
    void liste_journaux();
    void choix_journal();
    void req_grille_ecritures();
    void tri_grille(int column);

    // Header.
    void nouvelle_piece();
    void init_entete_piece();
    void controle_date_operation();
    void controle_date_echeance();
    void choix_sens_entete();
    void abandon_entete();
    void valide_entete_piece();

    // Lines.
    void choix_sens_ligne();
    void valide_ligne_piece();
    void equilibre_piece();
    void ferme_piece();
    void fin_saisie_piece();

    // Reopening.
    void ouvre_piece(int row);
    void choix_ligne_piece(int row);
    void charge_ligne_piece(const StoredLine& line);

    // Choosers.
    void liste_comptes(const QString& classe = {});
    void filtre_comptes();
    void cherche_compte();
    void choix_compte(bool leavingForButton = false);
    void retour_plan();
    void reprise_compte();
    void liste_analytiques();
    void defaut_analytique(int axis);
    void choix_analytique(int axis);
    void liste_tiers();
    void cherche_tiers();
    void choix_tiers(bool fromChooser);

    static const QString kLineLost;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBrowse();
    void buildEntry();
    QWidget* buildHeader();
    QWidget* buildLines();
    void connectHandlers();
    void watch(QWidget* w);
    template <class F> void guarded(F&& f);

    EntryKey currentKey() const;
    void showPiece();                 // the piece's lines in the piece grid
    void showBrowse();
    void setLineSide(const QString& side);
    void setHeaderSide(const QString& side);
    void lockHeader(bool locked);     // header boxes, chooser and buttons
    void clearAnalytic();
    void takeBalance();               // the piece's totals; the line side takes the short side
    void focusRefusal(const Refusal& r);
    EntryLine lineFromBoxes() const;
    void lineLost();
    static void positionList(QComboBox* list, const QString& code);

    EntryConfig cfg_;
    Database Db1;  // reference: chart, analytic codes, journals
    Database Db2;  // third parties
    Database Db3;  // entry lines (the reference database unless the copy names another)
    std::unique_ptr<EntryLedger> ledger_;
    std::unique_ptr<EntryRules> rules_;
    bool mode_ajout_ = false;
    bool mode_modif_ = false;
    Amount tot_deb, tot_cre, tot_solde;
    QString keptCode_;  // third-party code of the reloaded line 1
    bool busy_ = false; // a handler writing a box does not re-enter focus handlers

public:
    // Controls, named as in the window.
    QGroupBox* Frame1 = nullptr;
    CodeCombo* Combo1 = nullptr;
    DateBox* seldate = nullptr;
    QLineEdit *selcpt = nullptr, *selana1 = nullptr, *selpie = nullptr, *selmont = nullptr, *selnum = nullptr;
    QFrame* Frmoption = nullptr;
    QPushButton *cmdajout1 = nullptr, *cmdajout2 = nullptr;
    QLabel* DBGrid1_caption = nullptr;
    QueryGrid* DBGrid1 = nullptr;

    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    DateBox *mskdte_mvt = nullptr, *mskdech_mvt = nullptr;
    QLineEdit* txtmvt_cpt_tiers = nullptr;
    CodeCombo* Combo7 = nullptr;
    QLineEdit *txtmvt_lib = nullptr, *txtmvt_mon_tot = nullptr;
    std::array<QRadioButton*, 2> Option2{};
    QPushButton *cmdval_bqe = nullptr, *cmdsup_bqe = nullptr;
    QueryGrid* DBGrid2 = nullptr;

    QGroupBox* Frame2 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtmvt_cpt = nullptr;
    CodeCombo* Combo2 = nullptr;
    QPushButton* cmdsuite = nullptr;
    std::array<QLabel*, 6> anaLabel{};
    std::array<QLineEdit*, 6> anaBox{};
    std::array<CodeCombo*, 6> anaList{};
    QLineEdit *txtmvt_licp = nullptr, *txtmvt_mon = nullptr;
    std::array<QRadioButton*, 2> Option3{};
    QPushButton *cmdval = nullptr, *cmdsup = nullptr;

    QLineEdit *txtmvt_num = nullptr, *txtmvt_pie = nullptr, *txtmvt_mvt = nullptr, *txtmvt_cod = nullptr,
              *txttri_mvt = nullptr, *txttri_anc = nullptr;
};
