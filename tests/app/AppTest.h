#pragma once
// Helpers of the main-window tests: a company folder with the program folder
// pointed at it, the real main window, typing with Enter, grid rows by title.
#include "app/QD_compta.h"
#include "common/core/Install.h"
#include "common/core/RunContext.h"
#include "common/db/Recordset.h"
#include "common/ui/Form.h"
#include "common/ui/WindowRegistry.h"
#include "tests/support/Company.h"
#include "tests/support/Gui.h"
#include "tests/support/ScriptedUi.h"
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }

namespace apptest {

// Types the text into a box, then Enter.
inline void typeEnter(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

template <class T = QWidget> T* child(QWidget* w, const QString& name) { return gui::ctl<T>(w, name); }

// A plain window standing in under a name no area has registered yet.
inline void ensureWindow(const QString& name)
{
    if (!WindowRegistry::instance().has(name))
        WindowRegistry::instance().add(name, [] { return new Form; });
}

class MainWindowTest : public ::testing::Test {
protected:
    Company co{QStringLiteral("ST"), QStringLiteral("SARL TEST")};

    void SetUp() override
    {
        install::setProgramFolder(co.prog());
        ctx.reset();  // as at program start: the window fills it
    }
    void TearDown() override { install::setProgramFolder({}); }

    // The main window shown and loaded, as the program starts it.
    QD_compta* start()
    {
        auto* w = new QD_compta;
        w->show();
        w->load();
        return w;
    }
    QD_compta* startOnPathFile()
    {
        co.writePathFile(co.data());
        return start();
    }

    static int rowOf(QD_compta* w, const QString& title)
    {
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("DBGrid1"));
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == title)
                return r;
        ADD_FAILURE() << "no row " << title.toStdString();
        return -1;
    }
    static void clickRow(QD_compta* w, const QString& title)
    {
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("DBGrid1"));
        emit grid->cellClicked(rowOf(w, title), 0);
    }
    static bool shown(QWidget* w, const QString& name)
    {
        QWidget* c = w->findChild<QWidget*>(name);
        return c && c->isVisible();
    }
    static QStringList societeColumn(const Database& db, const QString& field)
    {
        QStringList out;
        Recordset rs = db.query(QStringLiteral("select * from strsociete order by rowid"));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(field);
        return out;
    }
};

}
