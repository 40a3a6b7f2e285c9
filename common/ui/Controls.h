#pragma once
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls made under their system name: the objectName is how the windows'
// code and the tests find them.
namespace controls {
template <class W> W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}
QPushButton* button(const QString& name, const QString& text, QWidget* parent = nullptr);
QLabel* label(const QString& name, const QString& text, QWidget* parent = nullptr);
QGroupBox* frame(const QString& name, const QString& title, QWidget* parent = nullptr);
// maxLength 0: no limit.
QLineEdit* textBox(const QString& name, int maxLength = 0, QWidget* parent = nullptr);
QLineEdit* passwordBox(const QString& name, int maxLength = 0, QWidget* parent = nullptr);
}
