#pragma once
#include "ledger/RefTableForm.h"

// The analytic codes of one axis (stranalytique rows whose ana_typ is the
// axis), captioned with the axis label. Shown again after the menu chose
// another axis, it turns to that axis.
class QD_anal : public RefTableForm {
    Q_OBJECT
public:
    explicit QD_anal(QWidget* parent = nullptr);
    void load() override;
    void setVisible(bool visible) override;
    void cmdtarquin_Click();

    QLineEdit* txtana_typ = nullptr;   // hidden: the window's axis
    QLineEdit* txtana_code = nullptr;
    QLineEdit* txtana_lib = nullptr;
    QPushButton* cmdtarquin = nullptr;

protected:
    void scope(QStringList& conds, QVariantList& params) const override;
    void afterSearch() override;
    void affiche_ligne() override;
    bool verifie_saisie() override;
    void keyCondition(const QString& code, QString& where, QVariantList& params) const override;
    void ecrit_fiche(Recordset& rs) override;
    void printRow(PageWriter& p, const Recordset& rs, int y) override;
    QString printTitle() const override;

private:
    void takeAxis();
    Database clients_;   // talvero.mdb, profile KX
    bool loaded_ = false;
};
