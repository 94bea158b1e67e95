#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "ui/NewWorldWindow.h"

namespace Kiln::test {
namespace {

// Every way of unlocking a factory charges its price once, wherever the player walked before:
// the balance the player sees after entering is what stood there minus the cost.
class UnlockPathsTest : public MainWindowTest {
public:  // the paths below are scripts over these steps
    using MainWindowTest::Registry;
    using MainWindowTest::SetCoins;
    double Coins() { return CoinMgr::Instance()->mCoin(); }
    FactoryInfo& Factory(int id) { return *Registry().FactoryOfID(id); }
    /// What the previous and next buttons do; a locked neighbour has no next button, so a peek
    /// into it goes through the registry as the buttons' handlers do.
    void Next() { Move(true); }
    void Pre() { Move(false); }
    void Move(bool isNext) {
        Registry().NextFactor(isNext);
        Frames(2);
    }
    /// Presses as a player does: on the button the window shows after its refresh.
    void UnlockButton() {
        window->FixedLogicUpdate();
        ASSERT_TRUE(Shown(Bottom().mBtnUnlock));
        Bottom().mBtnUnlock->Press();
    }
    void NewWorldEnter() {
        ASSERT_TRUE(Brisk::WindowMgr::Instance().IsOpen("NewWorldWindow"));
        NewWorldWindow::Instance()->mBtnEnter->Press();
    }
    /// A first start on an empty save.
    void NewGame() {
        game.Stop();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(game.SaveFile().string() + suffix);
        Restart();
    }
    /// A new process on the same save, back in the main window.
    void Restart() {
        game.Launch();
        game.RunUntilReady();
        Frames(3);
        window = MainWindow::Instance();
    }
};

TEST_F(UnlockPathsTest, EveryPathChargesThePriceOnce) {
    struct Path {
        std::string name;
        /// Walks to where the unlock is pressed, given the coins to start with in factory 1.
        std::function<void(UnlockPathsTest&)> walk;
        std::function<void(UnlockPathsTest&)> unlock;
        int unlocked;
        double coins;
    };
    const std::vector<Path> paths = {
        {"unlock button in factory 1", [](UnlockPathsTest&) {}, &UnlockPathsTest::UnlockButton, 2, 3e6},
        {"new-world window in locked factory 2", &UnlockPathsTest::Next, &UnlockPathsTest::NewWorldEnter, 2,
         3e6},
        {"unlock button after peeking at factory 2",
         [](UnlockPathsTest& t) {
             t.Next();
             t.Pre();
         },
         &UnlockPathsTest::UnlockButton, 2, 3e6},
        {"unlock button in factory 2 after peeking at factory 3",
         [](UnlockPathsTest& t) {
             t.Registry().DebugUnlock(2);
             t.Next();
             t.Next();
             t.Pre();
         },
         &UnlockPathsTest::UnlockButton, 3, 60e6},
        {"new-world window after a restart in locked factory 2",
         [](UnlockPathsTest& t) {
             t.Next();
             t.Restart();
         },
         &UnlockPathsTest::NewWorldEnter, 2, 3e6},
        {"unlock button after a restart in the factory just entered",
         [](UnlockPathsTest& t) {
             t.UnlockButton();
             t.Restart();
             t.SetCoins(60e6);
             t.Next();
             t.Pre();
         },
         &UnlockPathsTest::UnlockButton, 3, 60e6},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        NewGame();
        SetCoins(path.coins);
        path.walk(*this);
        const double before = Coins();
        const double cost = Registry().UnlockCost(path.unlocked);
        ASSERT_GE(before, cost);
        path.unlock(*this);
        ASSERT_TRUE(Factory(path.unlocked).IsUnlock());
        EXPECT_EQ(Registry().CurFacID(), path.unlocked);
        EXPECT_DOUBLE_EQ(Coins(), before - cost);
        game.RunSeconds(1.0);
        EXPECT_LT(Coins(), before - cost / 2) << "no later set-up hands the price back";
        // Walking back and forth carries the paid balance, not a copy taken before the payment.
        Pre();
        Next();
        EXPECT_LT(Coins(), before - cost / 2);
    }
}

}  // namespace
}  // namespace Kiln::test
