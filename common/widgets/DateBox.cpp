/*
 * A masked date line edit. Reading goes through `dates::normalize` of the shown text, and keys are
 * built with `dates::key`. Clicks in an empty box put the cursor at the first digit.
 */
#include "common/widgets/DateBox.h"
#include "common/core/Dates.h"
#include <QMouseEvent>

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    // Nine marks digits and "_" shows each blank, so an empty box displays exactly
    // `dates::kEmptyDate`.
    setInputMask(QStringLiteral("99/99/9999;_"));
}

void DateBox::setText(const QString& s)
{
    if (s.isEmpty() || s == dates::kEmptyDate)
        QLineEdit::setText(QString());
    else
        QLineEdit::setText(s);
}

bool DateBox::isEmpty() const { return displayText() == dates::kEmptyDate; }

QString DateBox::date() const { return dates::normalize(displayText()); }

QString DateBox::key() const
{
    const QString d = date();
    return d.isEmpty() ? dates::kEmptyKey : dates::key(d);
}

bool DateBox::normalize()
{
    const QString d = date();
    if (d.isEmpty())
        return false;
    // The box is rewritten only when the normal form differs from what is shown, for example a
    // two-digit year widened to four digits.
    if (d != displayText())
        setText(d);
    return true;
}

void DateBox::controle_date()
{
    // An empty box is left as it is; text that is not a date is cleared.
    if (!isEmpty() && !normalize())
        clear();
}

void DateBox::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    // Tested after the base handling, so the cursor position Qt set from the click is replaced.
    if (isEmpty())
        setCursorPosition(0);
}
