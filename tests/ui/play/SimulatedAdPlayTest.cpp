// The layout button's video through the whole game and the simulated phone: the adapter starts,
// the placeholder plays on the overlay, a watched video pays the board and a skipped one does not.
#include "engine/bridge/JavaBackend.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "platform/PlatformManager.h"
#include "platform/SimulatedAdapter.h"
#include "ui/CommonBtn.h"
#include "ui/MainBottomView.h"
#include "ui/play/PlayFixture.h"

namespace Kiln::test {
namespace {

class SimulatedAdPlayTest : public PlayTest {
protected:
    void TearDown() override {
        Brisk::PlatformManager::Instance().SetAdapter(std::make_unique<Brisk::AdapterBase>());
        engine::JavaBridge::SetBackend(nullptr);
        PlayTest::TearDown();
    }
    // A phone whose viewer acts by itself, started the way the platform manager starts it.
    void UsePhone(Brisk::SimViewer viewer) {
        Brisk::SimOptions options;
        options.loadSeconds = 0.0;
        options.viewer = viewer;
        options.rewardSeconds = 0.5f;
        Brisk::PlatformManager& platform = Brisk::PlatformManager::Instance();
        platform.SetAdapter(Brisk::MakeSimulatedAdapter(options));
        const engine::RoutineHandle start = platform.StartRoutine(platform.adapter->init(), "test init");
        for (int i = 0; i < 600 && engine::RoutineScheduler::Instance().IsRunning(start); ++i)
            Frames(1);
        ASSERT_FALSE(engine::RoutineScheduler::Instance().IsRunning(start))
            << "the phone's SDK did not start";
    }
};

TEST_F(SimulatedAdPlayTest, AWatchedVideoPaysTheBoardAndASkippedOneDoesNot) {
    struct Case {
        const char* name;
        Brisk::SimViewer viewer;
        int newLayouts;
    };
    const Case cases[] = {{"watched", Brisk::SimViewer::Watch, 1}, {"skipped", Brisk::SimViewer::Skip, 0}};
    CommonBtn* layout = window->_mMainBottomView->cBtnLayout;
    ASSERT_NE(layout, nullptr);
    std::vector<bool> sound;
    auto onSound = Brisk::EventManager::AddListener<Brisk::LGSoundStop>(
        [&sound](const Brisk::LGSoundStop& e) { sound.push_back(e.isStop); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePhone(c.viewer);
        ASSERT_LT(Coins(), Current().UpLayoutCost()) << "the button must offer a video";
        const int level = Current().mLayoutLevel();
        sound.clear();
        ASSERT_TRUE(mouse.ClickOn(layout->btnMain));
        for (int i = 0; i < 600 && sound.size() < 2; ++i)
            Frames(1);
        EXPECT_EQ(sound, (std::vector<bool>{true, false})) << "muted while it plays, sound back after";
        EXPECT_EQ(Current().mLayoutLevel(), level + c.newLayouts);
        Frames(30);
    }
    Brisk::EventManager::RemoveListener(onSound);
}

}  // namespace
}  // namespace Kiln::test
