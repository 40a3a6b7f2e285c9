/*
 * Simulates user actions on any window: a synchronous focus-out event, a button click by object
 * name, and reading one column of the DBGrid1 grid row by row.
 */
#include "tests/support/Gui.h"
#include "common/widgets/QueryGrid.h"
#include <QCoreApplication>
#include <QFocusEvent>
#include <QPushButton>

namespace gui {

void leave(QWidget* w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

void click(QWidget* w, const QString& name) { ctl<QPushButton>(w, name)->click(); }

QStringList gridColumn(QWidget* window, const QString& field)
{
    auto* g = window->findChild<QueryGrid*>(QStringLiteral("DBGrid1"));
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << g->text(r, field);
    return out;
}
}
