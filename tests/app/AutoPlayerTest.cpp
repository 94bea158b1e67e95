#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "economy/CoinMgr.h"
#include "fixtures/GameHarness.h"
#include "launch/Init.h"

namespace kiln_app {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> MinuteLines(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& line : Lines(text))
        if (line.rfind("t=", 0) == 0) out.push_back(line);
    return out;
}

// One autoplay run on a fresh save, as the binary does it: fixed seed, the player after each frame.
class AutoPlayRun {
public:
    explicit AutoPlayRun(double startCoins = 0) {
        Brisk::Init::OnBeforeSceneLoadRuntimeMethod();
        mGame.Launch();  // clears every listener: the player comes after it
        mPlayer.emplace(mOut);
        mGame.engine().AddStageHook(engine::FrameStage::Tweens, [this] { mPlayer->Update(); });
        mGame.RunUntilReady();
        if (startCoins > 0) Kiln::CoinMgr::Instance()->mCoinBean()->ForceSetCoin(startCoins);
    }
    std::string Play(double seconds) {
        mGame.RunSeconds(seconds);
        mPlayer->Finish(1.0);
        return mOut.str();
    }
    Kiln::FactoryInfo& Current() { return *Kiln::FactoryDataMgr::Instance()->CurFactoryInfo(); }

private:
    engine::LogCapture mQuiet;
    std::ostringstream mOut;
    Kiln::test::GameHarness mGame;
    std::optional<AutoPlayer> mPlayer;
};

TEST(AutoPlayer, PrintsOneLinePerGameMinuteThatMatchesTheGame) {
    AutoPlayRun run;
    const std::string out = run.Play(185.0);
    const std::vector<std::string> lines = MinuteLines(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    const std::regex format(
        R"(t=(\d+) fac=(\d+) layout=(\d+) pins=(\d+) heroes=(\d+) maxlv=(\d+) coins=(-?\d+) income=(\d+\.\d\d) earned=(\d+\.\d\d))");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, format)) << lines[i];
        EXPECT_EQ(std::stoi(m[1]), 60 * static_cast<int>(i + 1));
    }
    std::smatch last;
    ASSERT_TRUE(std::regex_match(lines.back(), last, format));
    Kiln::FactoryInfo& info = run.Current();
    EXPECT_EQ(std::stoi(last[4]), info.mCurPinNum());
    EXPECT_EQ(std::stoi(last[5]), info.mHeroNum());
    EXPECT_GT(info.mHeroNum(), 1) << "the start coins buy summons that pay back";
    EXPECT_GT(info.mCurPinNum(), 0) << "and jump boards";
    EXPECT_TRUE(std::regex_search(
        out, std::regex(R"(autoplay summary: game time 18\d\.\d s, factories unlocked 1, coins earned 0)")))
        << out;
    EXPECT_NE(out.find("game seconds per wall second"), std::string::npos);
}

TEST(AutoPlayer, UnlocksAndEntersTheNextFactoryWhenAffordable) {
    AutoPlayRun run(1e7);
    const std::string out = run.Play(61.0);
    EXPECT_EQ(Kiln::FactoryDataMgr::Instance()->CurFacID(), 2);
    EXPECT_NE(out.find("unlock fac=2 t="), std::string::npos) << out;
    const std::vector<std::string> lines = MinuteLines(out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" fac=2 "), std::string::npos) << lines[0];
    Kiln::FactoryInfo& info = run.Current();
    EXPECT_GE(info.CurMaxHeroLevel(), 2) << "rich enough to merge";
    EXPECT_GT(info.mLayoutLevel(), 1) << "heroes and boards full: the layout goes up";
    EXPECT_NE(out.find("factories unlocked 2"), std::string::npos) << out;
}

// Same seed, same frame time: the same lines, except the machine's own speed.
TEST(AutoPlayer, SameSeedAndFrameTimeGiveTheSameRun) {
    auto play = [] {
        AutoPlayRun run(5e6);
        std::string kept;
        for (const std::string& line : Lines(run.Play(240.0)))
            if (line.rfind("autoplay speed:", 0) != 0) kept += line + "\n";
        return kept;
    };
    const std::string first = play();
    EXPECT_EQ(MinuteLines(first).size(), 4u);
    EXPECT_EQ(first, play());
}

}  // namespace
}  // namespace kiln_app
