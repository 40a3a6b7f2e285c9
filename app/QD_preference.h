#pragma once
#include "common/db/Database.h"
#include "common/ui/Form.h"

class DateBox;
class MonthBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The company preferences: the six analytic axis labels and the open period,
// saved into the settings row (then the program ends); and the monthly closing,
// which moves the oldest open month into the history database.
class QD_preference : public Form {
    Q_OBJECT
public:
    QD_preference();
    void load() override;
    void cmdok_Click();
    // Monthly closing
    void aff_cloture();
    void cmdcloture_Click();
    void cmdabd_clo_Click();
    void cmdval_clo_Click();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Refuses (message and window closed) or moves the month; true when moved.
    bool cloture();
    void refuse(const QString& message);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtspe_ana[6] = {};
    DateBox* mskdeb = nullptr;
    DateBox* mskfin = nullptr;
    QPushButton* cmdok = nullptr;
    QPushButton* Cmdannule = nullptr;
    // Closing area
    QLabel* lblcloture = nullptr;
    QLabel* lblecrit = nullptr;
    MonthBox* mskclo = nullptr;
    QPushButton* cmdcloture = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdval_clo = nullptr;
    QPushButton* cmdabd_clo = nullptr;

    Database Db1_;        // talvero.mdb, open from the load until the window closes
    QString x_aaaamm;     // month of the oldest open line
};
