#pragma once
#include "entry/EntryWindow.h"

// "Saisie des Achats" of the closed months: the same window on strecrit of
// histcompta.mdb, for dates before the open period.
class QD_saiach_h : public EntryWindow {
    Q_OBJECT
public:
    explicit QD_saiach_h(QWidget* parent = nullptr);
};
