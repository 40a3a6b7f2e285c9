// The shared main of every test binary: an offscreen QApplication, the scripted
// desktop, and a fresh run context for each test.
#include "common/core/RunContext.h"
#include "common/db/Database.h"
#include "common/db/DbError.h"
#include "common/print/PageWriter.h"
#include "common/ui/Form.h"
#include "common/ui/WindowRegistry.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/Windows.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {
class FreshState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        setUi(std::make_unique<ScriptedUi>());
        ctx.reset();
        systemPrinter = PrinterSettings();
        dbengine::clearErrors();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Windows left open by a test go without asking.
        for (Form* w : WindowRegistry::instance().openWindows())
            delete w;
        for (QWidget* w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Database::setDurableWrites(false);
    registerAllWindows();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return RUN_ALL_TESTS();
}
