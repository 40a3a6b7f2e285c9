#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// What a user does to any window, for the tests.
namespace gui {
// A control of the window by its name; a missing one fails the test.
template <class T = QWidget> T* ctl(QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    if (!c)
        ADD_FAILURE() << "no control " << name.toStdString();
    return c;
}
// The user clicks the button of that name.
void click(QWidget* w, const QString& name);
// The user leaves a control (its lost-focus handling runs).
void leave(QWidget* w);
// One field of every row of the window's DBGrid1, in its order.
QStringList gridColumn(QWidget* window, const QString& field);
}
