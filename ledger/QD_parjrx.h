#pragma once
#include "ledger/RefTableForm.h"

// The journals (strparjrx): kind, section, and the class-5 account that a
// treasury journal names.
class QD_parjrx : public RefTableForm {
    Q_OBJECT
public:
    explicit QD_parjrx(QWidget* parent = nullptr);
    void liste_comptes_classe5();
    void Option2_Click(int index);

    QLineEdit* txtjrx_num = nullptr;
    QLineEdit* txtjrx_lib = nullptr;
    QLineEdit* txtjrx_typ = nullptr;   // hidden: the letter of Option2
    QLineEdit* txtjrx_aff = nullptr;
    QLineEdit* txtjrx_sect = nullptr;
    QList<QRadioButton*> Option2;      // "Vente", "Achat", "Trésorerie", "Opérations diverses", "A-Nouveaux"
    QLabel* Label7 = nullptr;
    QComboBox* Combo1 = nullptr;

protected:
    bool loadOwn() override;
    void efface_saisie() override;
    void affiche_ligne() override;
    bool verifie_saisie() override;
    void ecrit_fiche(Recordset& rs) override;
    void printRow(PageWriter& p, const Recordset& rs, int y) override;

private:
    void showAccount(bool on);
    // The code in upper case without blanks; the message when it is not two characters.
    bool checkCode();
};
