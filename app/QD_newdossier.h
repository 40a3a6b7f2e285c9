#pragma once
#include "common/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Creates a company folder beside the reference folder, from copies of its
// databases, with its settings row and its row in the company list; the
// program then ends.
class QD_newdossier : public Form {
    Q_OBJECT
public:
    QD_newdossier();
    void load() override;
    void cmdok_Click();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Makes the folder and writes its rows; false (with the error shown) when a step failed.
    bool creer(const QString& folder);

    QLineEdit* txtspe_nom = nullptr;
    QLineEdit* txtspe_cod = nullptr;
    QLineEdit* txtdoss = nullptr;
    QLineEdit* txtspe_ana[5] = {};
    QLabel* Label10 = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* Cmdannule = nullptr;
    QString reference_;  // the reference folder, ending with "/"
};
