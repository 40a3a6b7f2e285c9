#pragma once
// Small helpers of the ledger window tests: open a window through the
// registry, reach its controls by name, type, leave a box, read the grid.
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/ui/Form.h"
#include "common/ui/WindowRegistry.h"
#include "common/widgets/QueryGrid.h"
#include "tests/support/Company.h"
#include "tests/support/Gui.h"
#include "tests/support/ScriptedUi.h"
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace ledgertest {

inline Form* open(const char* name) { return WindowRegistry::instance().open(QString::fromLatin1(name)); }

template <class T = QLineEdit> T* ctl(QWidget* w, const char* name) { return gui::ctl<T>(w, name); }

using gui::click;

inline void type(QWidget* w, const char* name, const QString& text)
{
    QLineEdit* b = ctl(w, name);
    b->clear();
    // Key events carrying their text, accented letters included.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(b, &press);
    }
}

inline void leave(QWidget* c) { gui::leave(c); }

inline QueryGrid* grid(QWidget* w) { return ctl<QueryGrid>(w, "DBGrid1"); }

inline QStringList column(QWidget* w, const char* field)
{
    QStringList out;
    QueryGrid* g = grid(w);
    for (int r = 0; r < g->rowCount(); ++r)
        out << g->text(r, QString::fromLatin1(field));
    return out;
}

inline void clickRow(QWidget* w, int row)
{
    QueryGrid* g = grid(w);
    g->setCurrentRow(row);
    emit g->rowClicked(row);
}

inline void clickHeader(QWidget* w, int column) { emit grid(w)->horizontalHeader()->sectionClicked(column); }

inline bool editing(QWidget* w) { return ctl<QGroupBox>(w, "Frame2")->isVisibleTo(w); }

inline int count(const Database& db, const QString& sql, const QVariantList& params = {})
{
    return db.scalar(sql, params).toInt();
}

// The deleted windows go away now, as the event loop would do.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}
