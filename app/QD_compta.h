#pragma once
#include "common/db/Database.h"
#include <QHash>
#include <QMainWindow>
#include <QSet>

class QAction;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeView;
struct MenuItem;

// The main window: finds the company (path file or company list with its
// password), loads its settings into the run context, and carries the menu bar.
class QD_compta : public QMainWindow {
    Q_OBJECT
public:
    explicit QD_compta(QWidget* parent = nullptr);
    ~QD_compta() override;

    // Load event: runs once at program start.
    void load();
    // Opens the company whose data folder is in chemin_donnees.
    void charge_dossier();
    // Shows the folder picker with the folder-name rule in its caption.
    void aff_choix_chemin();

    // Company list
    void DBGrid1_Click(int row);
    void valide_mot_dossier();
    // Folder picker
    void Drive1_Change(const QString& root);
    void Dir1_Change(const QString& path);
    void Cmdvalide_Click();
    void Cmdannule_Click();
    // Change of company and of a company password
    void verif_mot_actuel();
    void enreg_mot_dossier();
    // Service password frames
    void acces_historique();
    void acces_outils();

    QAction* menuAction(const QString& name) const { return actions_.value(name); }
    QString mode() const { return aig_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildFrames(class QVBoxLayout* layout, QWidget* central);
    void menuChosen(const QString& name);
    // Works out every item's enabled state from the built state, the windows
    // registered, the company list, and the loaded company's profile and axes.
    void refreshMenus();
    bool itemUsable(const MenuItem& item) const;
    void openCompanyList(const QString& mode);
    void showCompanyList(const QString& order);
    void lance_programme(const MenuItem& item);
    void endProgram();
    // The row of the company list whose data folder is this one, or -1.
    int rowOfFolder(const QString& folder) const;

    // Controls
    QTableWidget* DBGrid1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QFileSystemModel* dirModel_ = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* Cmdvalide = nullptr;
    QPushButton* Cmdannule = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Imglogo = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLineEdit* txtmot = nullptr;
    QGroupBox* Frame7 = nullptr;
    QLineEdit* txtmp1 = nullptr;
    QLineEdit* txtmp2 = nullptr;
    QLineEdit* txtmp3 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLineEdit* txthisto = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLineEdit* txtvexil = nullptr;

    QHash<QString, QAction*> actions_;

    // Form-level values
    QString aig_;
    Database Db1_;
    struct CompanyRow {
        qint64 rowid = 0;
        QString nom, chemin, mot, dossier;
    };
    QList<CompanyRow> rows_;       // the company list as shown
    int chosenRow_ = -1;           // row clicked last
    QString mot_stocke_;           // stored password of the chosen row
    QString dossier_choisi_;       // data folder of the chosen row
    int pendingPickedRow_ = -1;    // a listed folder picked: its password first
    bool listInstall_ = false;     // the installation keeps a company list
    bool loaded_ = false;          // a company is loaded
    QSet<QString> locked_;         // menus disabled while the company list is shown
};
