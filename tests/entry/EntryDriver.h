#pragma once
#include "entry/EntryWindow.h"
#include <QString>

class QWidget;
class QComboBox;

// Drives an entry window by its control names, as a user would.
namespace drive {
EntryWindow* open(const QString& name);
void leave(QWidget* w);   // the box loses the focus (its handler runs)
void enter(QWidget* w);   // the box gets the focus
void type(EntryWindow* w, const char* box, const QString& text);  // also leaves the box
void pick(QComboBox* list, const QString& startsWith);            // the user chooses an item
void click(EntryWindow* w, const char* button);
// A whole header: date, a name start typed in the supplier box (its first
// match taken), label, total, invoice or credit note; then validated.
void header(EntryWindow* w, const QString& date, const QString& supplier, const QString& label,
            const QString& total, bool avoir = false);
// A line: account digits typed then the chooser left, analytic code of axis 1, amount; validated.
void line(EntryWindow* w, const QString& account, const QString& amount, const QString& ana1 = {});
}
