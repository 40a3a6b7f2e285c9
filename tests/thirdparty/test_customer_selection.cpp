// The selection frame of the customer window: ranges, search, codes, flags, sort and re-sort.
#include "common/core/RunContext.h"
#include "common/widgets/QueryGrid.h"
#include "tests/support/Customers.h"
#include "tests/support/ScriptedUi.h"
#include "thirdparty/QD_cltges.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Seven customers chosen for the selection criteria. 000002 is marked deleted in its contact
// field, 000010 has a Null contact, 780001 lies above KX's limit, and A00001 sorts after "999999"
// and falls outside the default code range.
void smallSet(const Company& c)
{
    customers::parameters(c);
    customers::add(c, {{"clt_cod", "000001"}, {"clt_nom", "ALPHA GARAGE"}, {"clt_vil", "SETE"}, {"clt_cdf", "010"},
                       {"clt_crem", "A"}, {"clt_rem", 0.0}, {"clt_edtr", "O"}, {"clt_rbl", "O"},
                       {"clt_resp", "M. ALPHA"}, {"clt_tour1", "Lundi"}});
    customers::add(c, {{"clt_cod", "000002"}, {"clt_nom", "BETA"}, {"clt_vil", "AGDE"}, {"clt_cdf", "020"},
                       {"clt_crem", "0"}, {"clt_rem", 0.0}, {"clt_rbl", "N"}, {"clt_resp", "FICHE SUPPRIMEE"}});
    customers::add(c, {{"clt_cod", "000010"}, {"clt_nom", "DUPONT"}, {"clt_vil", "BEZIERS"}, {"clt_cdf", "010"},
                       {"clt_rbl", "O"}, {"clt_tour1", "Mardi"}});
    customers::add(c, {{"clt_cod", "000020"}, {"clt_nom", "DURAND"}, {"clt_vil", "NIMES"}, {"clt_cdf", "000"},
                       {"clt_crem", "A"}, {"clt_rem", 0.0}, {"clt_resp", "X"}, {"clt_edtr", "N"}, {"clt_rbl", "O"},
                       {"clt_tour1", "Lundi"}});
    customers::add(c, {{"clt_cod", "000030"}, {"clt_nom", "L ATELIER"}, {"clt_vil", "AGDE"}, {"clt_resp", "Y"}});
    customers::add(c, {{"clt_cod", "780001"}, {"clt_nom", "FUEL"}, {"clt_vil", "SETE"}, {"clt_resp", "Z"}});
    customers::add(c, {{"clt_cod", "A00001"}, {"clt_nom", "AAA"}, {"clt_resp", "Z"}});   // above "999999"
}

// Typed look-ups through gui::ctl, as in the record tests.
QLineEdit* edit(QWidget* w, const char* name) { return gui::ctl<QLineEdit>(w, name); }
QComboBox* list(QWidget* w, const char* name) { return gui::ctl<QComboBox>(w, name); }

// Picks the item whose code is `code` in a list, as the user does.
void choose(QWidget* w, const char* name, const QString& code)
{
    // Takes the first item whose text begins with the code and " # ". If no item matches, the test
    // fails and returns without picking anything.
    QComboBox* c = list(w, name);
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).startsWith(code + QStringLiteral(" # "))) {
            customers::pick(c, i);
            return;
        }
    FAIL() << "no item " << code.toStdString() << " in " << name;
}
}

// Each case applies one selection action to a fresh window and compares the grid codes in display
// order. Name order puts FUEL (780001) before L ATELIER (000030).
TEST(CustomerSelection, FrameCriteriaAgainstASmallSet)
{
    const struct {
        const char* name;
        std::function<void(QWidget*)> act;
        QStringList shown;   // grid order
    } cases[] = {
        {"at opening: every code of the range, by name, deleted ones too", [](QWidget*) {},
         {"000001", "000002", "000010", "000020", "780001", "000030"}},
        {"typed lower code is padded", [](QWidget* w) { edit(w, "selcodd")->setText("10"); },
         {"000010", "000020", "780001", "000030"}},
        {"typed upper code", [](QWidget* w) { edit(w, "selcodf")->setText("000020"); },
         {"000001", "000002", "000010", "000020"}},
        {"chosen lower code", [](QWidget* w) { choose(w, "Combo10", "000020"); }, {"000020", "780001", "000030"}},
        {"chosen upper code", [](QWidget* w) { choose(w, "Combo11", "000002"); }, {"000001", "000002"}},
        {"lower name bound DU", [](QWidget* w) { edit(w, "selnomd")->setText("du"); },
         {"000010", "000020", "780001", "000030"}},
        {"upper name bound DU takes every name beginning with DU",
         [](QWidget* w) { edit(w, "selnomf")->setText("DU"); }, {"000001", "000002", "000010", "000020"}},
        {"%RA searches inside the names", [](QWidget* w) { edit(w, "selnomd")->setText("%ra"); },
         {"000001", "000020"}},
        {"a typed % is no wildcard after the first", [](QWidget* w) { edit(w, "selnomd")->setText("%A%"); }, {}},
        {"chosen lower name", [](QWidget* w) { choose(w, "Combo12", "000020"); }, {"000020", "780001", "000030"}},
        {"family", [](QWidget* w) { choose(w, "Combo30", "010"); }, {"000001", "000010"}},
        {"discount class compares clt_crem", [](QWidget* w) { choose(w, "Combo60", "A"); }, {"000001", "000020"}},
        {"statements wanted", [](QWidget* w) { w->findChild<QCheckBox*>("Check8")->click(); }, {"000001"}},
        {"dunning wanted", [](QWidget* w) { w->findChild<QCheckBox*>("Check9")->click(); },
         {"000001", "000010", "000020"}},
        {"active only leaves out deleted and Null contacts",
         [](QWidget* w) { w->findChild<QCheckBox*>("Check10")->click(); },
         {"000001", "000020", "780001", "000030"}},
        {"active customers wanting dunning letters",
         [](QWidget* w) {
             w->findChild<QCheckBox*>("Check10")->click();
             w->findChild<QCheckBox*>("Check9")->click();
         },
         {"000001", "000020"}},
        {"sorted by code", [](QWidget* w) { w->findChild<QRadioButton*>("Option3(0)")->click(); },
         {"000001", "000002", "000010", "000020", "000030", "780001"}},
    };
    // Each case gets a new company and window, so no criterion from an earlier case remains.
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Company c;
        smallSet(c);
        QD_cltges* w = customers::open();
        ASSERT_NE(w, nullptr);
        tc.act(w);
        EXPECT_EQ(customers::gridCodes(w), tc.shown);
        // The shared context must hold exactly the SQL of the query the grid was last filled with.
        EXPECT_EQ(ctx.req_liste, w->listQuery().sql());
        delete w;
    }
}

// When both are set, a typed code bound takes precedence over the choice in its list, and the list
// is reset to its first item.
TEST(CustomerSelection, TypedBoundWinsOverItsListAndValuesAreBound)
{
    Company c;
    smallSet(c);
    QD_cltges* w = customers::open();
    choose(w, "Combo10", "000020");
    edit(w, "selcodd")->setText("2");
    EXPECT_EQ(list(w, "Combo10")->currentIndex(), 0);
    // The typed "2" is padded to 000002, which replaces the chosen 000020 as the lower bound.
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000002", "000010", "000020", "780001", "000030"}));

    // Quotes and SQL typed by the user are values, never query text.
    edit(w, "selcodd")->clear();
    // Clearing the typed code first means that only the name bound filters here.
    edit(w, "selnomd")->setText("ZZ' or 'a'='a");
    EXPECT_TRUE(customers::gridCodes(w).isEmpty());
    // The typed text must not appear in the select clause, so it has to travel as a bound value.
    EXPECT_FALSE(w->listQuery().select.contains("'a'"));
    EXPECT_TRUE(sui().messages.empty());
}

// A lone "%" is not applied as a filter, so both the grid and its query stay as the family choice
// left them.
TEST(CustomerSelection, PercentAloneLeavesTheGridAsItWas)
{
    Company c;
    smallSet(c);
    QD_cltges* w = customers::open();
    choose(w, "Combo30", "010");
    const QString before = w->listQuery().sql();
    edit(w, "selnomd")->setText("%");
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000001", "000010"}));
    EXPECT_EQ(w->listQuery().sql(), before);
    // "%on" matches inside names without regard to case, so of the family-010 customers only
    // DUPONT is kept.
    edit(w, "selnomd")->setText("%on");
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000010"}));
}

TEST(CustomerSelection, ColumnHeaderResortsTheSameSelection)
{
    Company c;
    smallSet(c);
    QD_cltges* w = customers::open();
    choose(w, "Combo30", "010");
    auto* grid = w->findChild<QueryGrid*>("DBGrid1");
    // Column 3 sorts by town, so BEZIERS (000010) comes before SETE (000001), and the family
    // filter stays in force.
    grid->horizontalHeader()->sectionClicked(3);   // "Ville"
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000010", "000001"}));
    // The re-sort reuses the selection's select text and only appends the ORDER BY.
    EXPECT_EQ(ctx.req_liste, w->selectionQuery().select + " Order by clt_vil");
    grid->horizontalHeader()->sectionClicked(0);   // "Code": ascending outside KX
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000001", "000010"}));
}

// A KX company leaves out codes from 780000 upward, both in the grid and in the lower code and
// name lists, and sorts the code column downward.
TEST(CustomerSelection, KxKeepsBelow780000AndSortsCodesDownward)
{
    Company c(QStringLiteral("KX"));
    customers::kxLedger(c);
    smallSet(c);
    QD_cltges* w = customers::open();
    ASSERT_TRUE(sui().messages.empty()) << sui().lastText().toStdString();
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000001", "000002", "000010", "000020", "000030"}));
    for (const char* name : {"Combo10", "Combo12"})
        for (int i = 0; i < list(w, name)->count(); ++i)
            EXPECT_FALSE(list(w, name)->itemText(i).startsWith("780001")) << name;
    // KX hides the upper name box and shows the tour-day list in its place.
    EXPECT_TRUE(edit(w, "selnomf")->isHidden());
    EXPECT_FALSE(list(w, "Combo14")->isHidden());

    auto* grid = w->findChild<QueryGrid*>("DBGrid1");
    grid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000030", "000020", "000010", "000002", "000001"}));
    // The name column still sorts upward: ALPHA GARAGE, BETA, DUPONT, DURAND, L ATELIER.
    grid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000001", "000002", "000010", "000020", "000030"}));

    // An apostrophe of the lower name bound is compared as a blank.
    edit(w, "selnomd")->setText("L'");
    // "L'" is compared as "L ", so only "L ATELIER" is at or above it.
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000030"}));
}

// The tour-day list begins with an all-days item; picking Lundi keeps the two customers whose
// clt_tour1 is Lundi and leaves out Mardi.
TEST(CustomerSelection, KxTourDay)
{
    Company c(QStringLiteral("KX"));
    customers::kxLedger(c);
    smallSet(c);
    QD_cltges* w = customers::open();
    QComboBox* tour = list(w, "Combo14");
    EXPECT_EQ(tour->itemText(0), "Tous les jours");
    customers::pick(tour, tour->findText("Lundi"));
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000001", "000020"}));
}

// Under QZ the four code and name lists are hidden and hold only one item, and picking a dealer
// filters the grid at once, with no other action.
TEST(CustomerSelection, QzTypedRangesOnlyAndDealerFiltersAtOnce)
{
    Company c(QStringLiteral("QZ"));
    smallSet(c);
    customers::add(c, {{"clt_cod", "000040"}, {"clt_nom", "CONCESSION"}, {"clt_concess", "000000123"}});
    QD_cltges* w = customers::open();
    for (const char* name : {"Combo10", "Combo11", "Combo12", "Combo13"}) {
        EXPECT_TRUE(list(w, name)->isHidden()) << name;
        EXPECT_EQ(list(w, name)->count(), 1) << name;
    }
    EXPECT_FALSE(list(w, "Combo70")->isHidden());
    choose(w, "Combo70", "000000123");
    EXPECT_EQ(customers::gridCodes(w), (QStringList{"000040"}));
}
