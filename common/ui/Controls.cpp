/*
 * Creates common Qt widgets and sets each one's objectName through named, returning the typed
 * pointer for further setup.
 */
#include "common/ui/Controls.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace controls {

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    return named(new QPushButton(text, parent), name);
}

QLabel* label(const QString& name, const QString& text, QWidget* parent) { return named(new QLabel(text, parent), name); }

QGroupBox* frame(const QString& name, const QString& title, QWidget* parent)
{
    return named(new QGroupBox(title, parent), name);
}

QLineEdit* textBox(const QString& name, int maxLength, QWidget* parent)
{
    auto* box = named(new QLineEdit(parent), name);
    // Zero or a negative length leaves Qt's default limit.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QLineEdit* passwordBox(const QString& name, int maxLength, QWidget* parent)
{
    // Built on textBox, so it gets the same name and length rule; only the echo mode differs.
    QLineEdit* box = textBox(name, maxLength, parent);
    box->setEchoMode(QLineEdit::Password);
    return box;
}
}
