#pragma once
#include "entry/EntryWindow.h"

// "Saisie des Achats": purchase invoices and credit notes of the open period,
// in strecrit of compta.mdb.
class QD_saiach : public EntryWindow {
    Q_OBJECT
public:
    explicit QD_saiach(QWidget* parent = nullptr);
};
