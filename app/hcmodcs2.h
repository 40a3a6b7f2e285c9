#pragma once
#include "common/ui/Form.h"

class QLineEdit;
class QPushButton;

// Takes the new manager password twice, writes it (as a hash) to CODGES.QRI
// and ends the program.
class hcmodcs2 : public Form {
    Q_OBJECT
public:
    hcmodcs2();
    void load() override;
    void Btok_Click();

private:
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Btok = nullptr;
    QPushButton* Btannuler = nullptr;
};
