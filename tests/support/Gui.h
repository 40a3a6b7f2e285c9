#pragma once
#include <QString>
#include <QStringList>
#include <ostream>

class QWidget;

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// What a user does to any window, for the tests.
namespace gui {
// The user leaves a control (its lost-focus handling runs).
void leave(QWidget* w);
// One field of every row of the window's DBGrid1, in its order.
QStringList gridColumn(QWidget* window, const QString& field);
}
