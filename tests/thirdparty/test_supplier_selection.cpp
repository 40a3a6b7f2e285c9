// The selection frame of the supplier window: code and name ranges, sort, re-sorts.
#include "common/core/RunContext.h"
#include "common/widgets/CodeCombo.h"
#include "common/widgets/QueryGrid.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/Suppliers.h"
#include "thirdparty/QD_fouges.h"
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Tests the selection frame of QD_fouges, where the typed boxes selcodd, selcodf, selnomd and
// selnomf and the range lists Combo10 to Combo13 bound the grid by code and by name; the tests
// also check that the sort option and header clicks re-sort the grid, and that returning from a
// record restores code order. fourSuppliers seeds four numeric codes plus A00001, and choose picks
// a list item by code as a user would. Each case opens a fresh Company and reads the grid through
// suppliers::gridCodes.
void fourSuppliers(const Company& c)
{
    suppliers::add(c, "000004", "MARINE SERVICES", "SETE");
    suppliers::add(c, "000012", "DUNE SA", "AGDE");
    suppliers::add(c, "000020", "DALLE PLUS", "BEZIERS");
    suppliers::add(c, "000031", "DURANCE BOIS", "AVIGNON");
    suppliers::add(c, "A00001", "AMBRE", "NIMES");   // sorts after "999999": never listed
}

QLineEdit* edit(QWidget* w, const QString& name) { return gui::ctl<QLineEdit>(w, name); }
CodeCombo* combo(QWidget* w, const QString& name) { return gui::ctl<CodeCombo>(w, name); }

// Chooses the item of that code in a range list, as the user does.
void choose(QWidget* w, const QString& list, const QString& code)
{
    CodeCombo* c = combo(w, list);
    // If the code is missing, the ASSERT fails the test but returns only from this helper, and the
    // caller goes on.
    const int i = c->findCode(code);
    ASSERT_GE(i, 0) << code.toStdString();
    c->setCurrentIndex(i);
    // setCurrentIndex alone is a programmatic change that does not emit activated, so the signal
    // is emitted by hand as a user's choice would.
    emit c->activated(i);
}
}

TEST(SupplierSelection, RangesOfCodesAndNames)
{
    const struct {
        const char* name;
        const char* box;      // typed box, or null
        const char* typed;
        const char* list;     // range list, or null
        const char* code;     // the item chosen in it
        // Traced: a lower name DU keeps MARINE, DUNE and DURANCE but drops DALLE; an upper name DU
        // still keeps names that begin with DU; a typed 40 pads to 000040, above every code, which
        // leaves an empty grid and no message.
        QStringList shown;    // in code order
    } cases[] = {
        {"nothing chosen", nullptr, nullptr, nullptr, nullptr, {"000004", "000012", "000020", "000031"}},
        {"typed lower code", "selcodd", "12", nullptr, nullptr, {"000012", "000020", "000031"}},
        {"typed upper code", "selcodf", "000020", nullptr, nullptr, {"000004", "000012", "000020"}},
        {"chosen lower code", nullptr, nullptr, "Combo10", "000020", {"000020", "000031"}},
        {"chosen upper code", nullptr, nullptr, "Combo11", "000012", {"000004", "000012"}},
        {"lower name DU", "selnomd", "DU", nullptr, nullptr, {"000004", "000012", "000031"}},
        {"upper name DU", "selnomf", "DU", nullptr, nullptr, {"000012", "000020", "000031"}},
        {"case ignored", "selnomd", "du", nullptr, nullptr, {"000004", "000012", "000031"}},
        {"blanks only", "selnomd", "   ", nullptr, nullptr, {"000004", "000012", "000020", "000031"}},
        {"chosen lower name", nullptr, nullptr, "Combo12", "000031", {"000004", "000031"}},
        {"chosen upper name", nullptr, nullptr, "Combo13", "000012", {"000012", "000020"}},
        {"lower above upper", "selcodd", "40", nullptr, nullptr, {}},
        {"apostrophe typed", "selnomd", "D'", nullptr, nullptr, {"000004", "000012", "000020", "000031"}},
    };
    // Only the name-bounded cases would list A00001 if the code range allowed it; every expected
    // list is in code order.
    for (const auto& k : cases) {
        Company c;
        fourSuppliers(c);
        QWidget* w = suppliers::open();
        if (k.box)
            edit(w, k.box)->setText(QString::fromUtf8(k.typed));
        if (k.list)
            choose(w, k.list, k.code);
        EXPECT_EQ(suppliers::gridCodes(w), k.shown) << k.name;
        EXPECT_TRUE(sui().messages.empty()) << k.name;
        w->close();
    }
}

TEST(SupplierSelection, ListsHoldEverySupplierByNameAfterTheAllItem)
{
    Company c;
    fourSuppliers(c);
    QWidget* w = suppliers::open();
    for (const char* name : {"Combo10", "Combo11", "Combo12", "Combo13"}) {
        CodeCombo* l = combo(w, name);
        // The six items are the all item 999999, shown as current, followed by the five suppliers
        // by name, including A00001, which the grid never lists.
        ASSERT_EQ(l->count(), 6) << name;
        EXPECT_EQ(l->currentText(), "999999 # Tous les fournisseurs");
        EXPECT_EQ(l->itemText(1), "A00001 # AMBRE # NIMES");
        EXPECT_EQ(l->itemText(2), "000020 # DALLE PLUS # BEZIERS");
        EXPECT_EQ(l->itemText(5), "000004 # MARINE SERVICES # SETE");
    }
}

TEST(SupplierSelection, TypedBoundTakesPrecedenceOverItsList)
{
    Company c;
    fourSuppliers(c);
    QWidget* w = suppliers::open();
    choose(w, "Combo10", "000031");
    ASSERT_EQ(suppliers::gridCodes(w), QStringList{"000031"});
    // A typed lower code replaces the chosen one while the list keeps its choice; clearing the box
    // brings the list bound back.
    edit(w, "selcodd")->setText("12");
    EXPECT_EQ(suppliers::gridCodes(w), (QStringList{"000012", "000020", "000031"}));
    EXPECT_TRUE(combo(w, "Combo10")->currentText().startsWith("000031"));
    edit(w, "selcodd")->clear();
    EXPECT_EQ(suppliers::gridCodes(w), QStringList{"000031"});
    // A hand-typed list text of another form sets no bound and stops nothing.
    combo(w, "Combo10")->setEditText("n'importe quoi");
    suppliers::leave(combo(w, "Combo10"));
    // Four rows means no code bound is left, and A00001 stays out.
    EXPECT_EQ(suppliers::gridCodes(w).size(), 4);
    EXPECT_TRUE(sui().messages.empty());
}

TEST(SupplierSelection, SortOptionAndHeaderClicks)
{
    // The profiles differ only on the code header: ST sorts ascending and KX descending.
    for (const QString& profile : {QStringLiteral("ST"), QStringLiteral("KX")}) {
        Company c(profile);
        fourSuppliers(c);
        QWidget* w = suppliers::open();
        w->findChild<QRadioButton*>("Option3(1)")->click();
        // By name: DALLE PLUS, DUNE SA, DURANCE BOIS, MARINE SERVICES.
        EXPECT_EQ(suppliers::gridCodes(w), (QStringList{"000020", "000012", "000031", "000004"}));

        auto* grid = w->findChild<QueryGrid*>("DBGrid1");
        emit grid->horizontalHeader()->sectionClicked(0);
        const QStringList byCode{"000004", "000012", "000020", "000031"};
        QStringList expected = byCode;
        if (profile == "KX")
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(suppliers::gridCodes(w), expected) << profile.toStdString();
        emit grid->horizontalHeader()->sectionClicked(3);   // "Ville"
        // By town: AGDE, AVIGNON, BEZIERS, SETE, the same in both profiles.
        EXPECT_EQ(suppliers::gridCodes(w), (QStringList{"000012", "000031", "000020", "000004"}));

        // Back from a record the grid is in code order, whatever the order before.
        w->findChild<QPushButton*>("cmdajout")->click();
        w->findChild<QPushButton*>("Cmdannule")->click();
        EXPECT_EQ(suppliers::gridCodes(w), byCode);
        w->close();
    }
}
