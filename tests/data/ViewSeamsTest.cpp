#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/ViewSeams.h"
#include "economy/MetaSeams.h"
#include "engine/core/Log.h"
#include "world/WorldSeams.h"

namespace Kiln {
namespace {

class ViewSeamsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {
        ViewSeams::Reset();
        MetaSeams::Reset();
        WorldSeams::Reset();
    }

    int Missing(const std::string& owner) const {
        int count = 0;
        for (const auto& line : mLog.Lines())
            if (line.type == engine::LogType::Error && line.text == owner + " has not InitInstance!") ++count;
        return count;
    }

    engine::LogCapture mLog;
};

// Before the views install their hooks (tools, a model on its own) a call does nothing and names the
// missing view once, however often the model calls: a headless run must not log per tap.
TEST_F(ViewSeamsTest, AnUninstalledSeamLogsItsOwnerOnceAndDoesNothing) {
    struct Case {
        const char* owner;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"MsgTipWindow", [] { ViewSeams::ShowTip("Check Failed!"); }},
        {"WindowMgr", [] { ViewSeams::OpenWindow("DeputyWindow"); }},
        {"CameraMgr", [] { ViewSeams::ScaleScene(1.05f); }},
        {"OfflineWindow", [] { MetaSeams::OpenOfflineWindow(120); }},
        {"NewWorldWindow", [] { WorldSeams::OpenNewWorldWindow(true, 2000000.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        for (int i = 0; i < 3; ++i)
            c.call();
        EXPECT_EQ(Missing(c.owner), 1);
    }
    // The window book's other calls share its one line.
    ViewSeams::CloseWindow("MainWindow");
    EXPECT_EQ(ViewSeams::OpenWindowCount(), 0);
    EXPECT_EQ(Missing("WindowMgr"), 1);
    // A restart forgets what was reported.
    ViewSeams::Reset();
    ViewSeams::ShowTip("Check Failed!");
    EXPECT_EQ(Missing("MsgTipWindow"), 2);
}

}  // namespace
}  // namespace Kiln
