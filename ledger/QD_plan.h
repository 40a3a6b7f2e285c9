#pragma once
#include "ledger/RefTableForm.h"

// The chart of accounts (strplan), and the account picker of the entry
// windows: opened through account_picker::request with a requested number it
// starts in add mode with that number; however it is left (saved, cancelled,
// quit, close box) it hands back, through account_picker::finish, the account
// saved, the existing account of the requested number, or nothing.
class QD_plan : public RefTableForm {
    Q_OBJECT
public:
    explicit QD_plan(QWidget* parent = nullptr);
    void cmdannule_Click() override;
    void cmdquitte_Click() override;
    void setVisible(bool visible) override;

    // 218 -> "218000000"; blanks around are removed; empty -> "000000000".
    static QString normalise(const QString& number);

    QLineEdit* txtcpt_aff = nullptr;
    QLineEdit* txtcpt_lib = nullptr;
    QLineEdit* txtcpt_edt = nullptr;   // hidden: the letter of Option2
    QList<QRadioButton*> Option2;      // "Détail", "Global"

protected:
    bool loadOwn() override;
    void efface_saisie() override;
    void affiche_ligne() override;
    void afterAjout() override;
    bool verifie_saisie() override;
    void ecrit_fiche(Recordset& rs) override;
    void afterWrite(bool added) override;
    void printRow(PageWriter& p, const Recordset& rs, int y) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void leave();
    void verifie_demande();
    bool leaving_ = false;
};
