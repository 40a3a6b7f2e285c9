#pragma once
#include "app/MenuWindow.h"

// The entry windows of the closed months.
class QD_menuhisto : public MenuWindow {
    Q_OBJECT
public:
    QD_menuhisto()
        : MenuWindow(QStringLiteral("QD_menuhisto"), QStringLiteral("Gestion des écritures sur l'historique comptable"),
                     historyMenu())
    {
    }
};
