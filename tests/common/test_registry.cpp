/*
 * Checks that WindowRegistry, a process-wide singleton, builds each named Form through its
 * registered factory and loads it once. Opening a window that is already loaded only shows it
 * again. Closing unloads it, so the next open builds a new one. A Form that closes itself during
 * load is never shown and never kept. Probe counts its load calls in file-level globals, and each
 * test resets them because the registry and the globals outlive a single test.
 */
#include "common/ui/Form.h"
#include "common/ui/WindowRegistry.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
// load is called by the registry, so Probe reports through file-level state the tests can reset
// and read.
int g_loads = 0;
bool g_closeInLoad = false;

class Probe : public Form {
public:
    void load() override
    {
        ++g_loads;
        // Closing during load is the case the second test uses to check that open gives up.
        if (g_closeInLoad)
            close();
    }
};
}

TEST(WindowRegistry, AWindowIsLoadedOnceAndOnlyShownAgain)
{
    // Reset here because the counters outlive each test.
    g_loads = 0;
    g_closeInLoad = false;
    auto& reg = WindowRegistry::instance();
    reg.add(QStringLiteral("TestProbe"), [] { return new Probe; });
    Form* first = reg.open(QStringLiteral("TestProbe"));
    ASSERT_NE(first, nullptr);
    first->hide();
    // Reopening a hidden window returns the same object and shows it again, and load is not called
    // a second time.
    EXPECT_EQ(reg.open(QStringLiteral("TestProbe")), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(g_loads, 1);

    // Closed, it is unloaded: the next opening loads a new one.
    first->close();
    // Once closed, the window is gone from the registry, so find returns nullptr and open builds
    // and loads a new Probe.
    EXPECT_EQ(reg.find(QStringLiteral("TestProbe")), nullptr);
    Form* second = reg.open(QStringLiteral("TestProbe"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(g_loads, 2);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(second->unloaded());
}

TEST(WindowRegistry, AWindowThatClosesInItsLoadIsNeitherShownNorKept)
{
    // A separate name is used because the singleton may still hold the other test's entry.
    g_closeInLoad = true;
    auto& reg = WindowRegistry::instance();
    reg.add(QStringLiteral("TestProbeClosing"), [] { return new Probe; });
    // open returns nullptr when the form closed itself during load.
    EXPECT_EQ(reg.open(QStringLiteral("TestProbeClosing")), nullptr);
    EXPECT_EQ(reg.find(QStringLiteral("TestProbeClosing")), nullptr);
    EXPECT_TRUE(reg.openWindows().isEmpty());
    // Cleared so later tests get a Probe that stays open.
    g_closeInLoad = false;
}
