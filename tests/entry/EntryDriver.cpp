/*
 * Drives an entry window through the events a user would cause: focus in, text set, focus out,
 * item activation and button clicks, each control found by its object name. The windows run their
 * own handling when a box loses the focus, so type always sends focus in before the text and a
 * leave after it. header and line chain these steps in the order of the window's fields and end
 * with the matching validate button.
 */
#include "tests/entry/EntryDriver.h"
#include "common/ui/WindowRegistry.h"
#include "common/widgets/CodeCombo.h"
#include "common/widgets/DateBox.h"
#include "tests/support/Gui.h"
#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace drive {
EntryWindow* open(const QString& name)
{
    // qobject_cast gives null when the registry opens nothing or a window that is not an
    // EntryWindow.
    return qobject_cast<EntryWindow*>(WindowRegistry::instance().open(name));
}

void leave(QWidget* w) { gui::leave(w); }

void enter(QWidget* w)
{
    // A synthetic focus-in with tab reason runs the widget's focus handler without moving the real
    // keyboard focus.
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

void type(EntryWindow* w, const char* name, const QString& text)
{
    // A date box gets the same enter, set, leave sequence; otherwise the name must be a line edit,
    // and a missing one fails the test.
    if (auto* d = w->findChild<DateBox*>(name)) {
        enter(d);
        d->setText(text);
        leave(d);
        return;
    }
    auto* e = w->findChild<QLineEdit*>(name);
    ASSERT_TRUE(e) << name;
    enter(e);
    e->setText(text);
    leave(e);
}

void pick(QComboBox* list, const QString& startsWith)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(startsWith)) {
            list->setCurrentIndex(i);
            // setCurrentIndex does not emit activated, which Qt emits only for user choices, so it
            // is emitted by hand for the window's handler.
            emit list->activated(i);
            return;
        }
    ADD_FAILURE() << "no item " << startsWith.toStdString() << " in " << list->objectName().toStdString();
}

void click(EntryWindow* w, const char* button)
{
    auto* b = w->findChild<QPushButton*>(button);
    ASSERT_TRUE(b) << button;
    b->click();
}

void header(EntryWindow* w, const QString& date, const QString& supplier, const QString& label, const QString& total,
            bool avoir)
{
    type(w, "mskdte_mvt", date);
    if (!supplier.isNull())
        type(w, "txtmvt_cpt_tiers", supplier);
    type(w, "txtmvt_lib", label);
    type(w, "txtmvt_mon_tot", total);
    // Option2_1 is checked for a credit note, Option2_0 for an invoice.
    w->findChild<QRadioButton*>(avoir ? "Option2_1" : "Option2_0")->setChecked(true);
    click(w, "cmdval_bqe");
}

void line(EntryWindow* w, const QString& account, const QString& amount, const QString& ana1)
{
    type(w, "txtmvt_cpt", account);
    // Leaving the account chooser lets the window act on the digits just typed, as a user tabbing
    // out would.
    leave(w->Combo2);
    if (!ana1.isEmpty())
        pick(w->findChild<QComboBox*>("Combo3"), ana1 + " #");
    type(w, "txtmvt_mon", amount);
    click(w, "cmdval");
}
}
