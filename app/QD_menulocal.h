#pragma once
#include "app/MenuWindow.h"

// The entry windows of the local ledger.
class QD_menulocal : public MenuWindow {
    Q_OBJECT
public:
    QD_menulocal()
        : MenuWindow(QStringLiteral("QD_menulocal"), QStringLiteral("Gestion des écritures saisie en local"),
                     localMenu())
    {
    }
};
