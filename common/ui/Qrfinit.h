#pragma once
#include <QString>

class QWidget;

// Window caption, centred on the screen, with its window state (0 normal,
// 1 minimised, 2 maximised).
void centre_fenetre(QWidget* w, const QString& caption, int state = 0);

// The common error box: "L'erreur suivante s'est produite:", the description and
// "Numéro d'erreur: " with the number; Yes/No with a question when the engine's
// first error has that number, else OK alone.
void aff_erreur(int number, const QString& description);
class AppError;
void aff_erreur(const AppError& e);
