#pragma once
#include "common/ui/Form.h"

class QLineEdit;
class QPushButton;

// Asks the current manager password before its change.
class hcmodcs1 : public Form {
    Q_OBJECT
public:
    hcmodcs1();
    void load() override;
    void Btok_Click();

private:
    QLineEdit* Text1 = nullptr;
    QPushButton* Btok = nullptr;
    QPushButton* Btannuler = nullptr;
};
