/*
 * Runs the whole game with the autoplay player and checks the text it prints against the live game
 * model. AutoPlayRun sets the game up and collects the output, and Play advances game time and
 * returns that text. Lines, MinuteLines and ParseMinuteLine cut it into values to compare. The
 * tests cover the minute lines, the unlock of a second factory, repeatable runs and the
 * command-line flag.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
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
    // Searching backwards from position 0 can match at the start alone, so "unlock fac=2 t=..." is
    // not taken for a minute line.
    for (const std::string& line : Lines(text))
        if (line.rfind("t=", 0) == 0) out.push_back(line);
    return out;
}

// The fields of a minute line in their fixed order; empty when the line is malformed. Counts are
// whole numbers, income and earned carry two decimals.
std::map<std::string, double> ParseMinuteLine(const std::string& line) {
    static const char* const kKeys[] = {"t",     "fac",   "layout", "pins",  "heroes",
                                        "maxlv", "coins", "income", "earned"};
    std::map<std::string, double> fields;
    std::istringstream in(line);
    std::string token;
    for (const char* key : kKeys) {
        // Keys must come in the order of kKeys; a missing, renamed or swapped one makes the whole
        // line malformed.
        if (!(in >> token) || token.rfind(std::string(key) + "=", 0) != 0) return {};
        const std::string value = token.substr(std::string(key).size() + 1);
        const std::size_t dot = value.find('.');
        const bool twoDecimals = key == std::string("income") || key == std::string("earned");
        // Income and earned need exactly two digits after the dot: in "12.50" the size is 5 and
        // the dot is at 2, and 5 - 2 = 3.
        if (twoDecimals != (dot != std::string::npos && value.size() - dot == 3)) return {};
        std::size_t used = 0;
        fields[key] = std::stod(value, &used);
        // stod stops at the first character it cannot read, so "12x" uses 2 of 3 characters and is
        // refused. Text with no leading number makes it throw, which fails the test as well.
        if (used != value.size()) return {};
    }
    // Anything left after the nine fields makes the line malformed too.
    return in >> token ? std::map<std::string, double>{} : fields;
}

// One autoplay run on a fresh save, as the binary does it: fixed seed, the player after each frame.
class AutoPlayRun {
public:
    explicit AutoPlayRun(double startCoins = 0) {
        Brisk::Init::OnBeforeSceneLoadRuntimeMethod();
        mGame.Launch();  // clears every listener: the player comes after it
        mPlayer.emplace(mOut);
        // The hook dereferences mPlayer, so the player must be in place before any frame runs.
        mGame.engine().AddStageHook(engine::FrameStage::Tweens, [this] { mPlayer->Update(); });
        mGame.RunUntilReady();
        // With 0 the coins of the fresh save stay as they are.
        if (startCoins > 0) Kiln::CoinMgr::Instance()->mCoinBean()->ForceSetCoin(startCoins);
    }
    std::string Play(double seconds) {
        mGame.RunSeconds(seconds);
        // Finish comes before the text is read, so the result also holds what it prints.
        mPlayer->Finish(1.0);
        return mOut.str();
    }
    Kiln::FactoryInfo& Current() { return *Kiln::FactoryDataMgr::Instance()->CurFactoryInfo(); }

private:
    // Members are destroyed in reverse order: the player goes before the game and before the
    // stream it was given, and the log capture outlasts them all.
    engine::LogCapture mQuiet;
    std::ostringstream mOut;
    Kiln::test::GameHarness mGame;
    std::optional<AutoPlayer> mPlayer;
};

TEST(AutoPlayer, PrintsOneLinePerGameMinuteThatMatchesTheGame) {
    AutoPlayRun run;
    // Just past the third minute line and before the next decision, so the model is as printed.
    const std::string out = run.Play(180.5);
    const std::vector<std::string> lines = MinuteLines(out);
    ASSERT_EQ(lines.size(), 3u) << out;
    std::map<std::string, double> last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each pass overwrites the fields, so after the loop they hold the line of t=180, the one
        // to compare with the model as it stands now.
        last = ParseMinuteLine(lines[i]);
        ASSERT_FALSE(last.empty()) << lines[i];
        EXPECT_EQ(last["t"], 60.0 * static_cast<double>(i + 1));
    }
    Kiln::FactoryInfo& info = run.Current();
    EXPECT_EQ(last["fac"], Kiln::FactoryDataMgr::Instance()->CurFacID());
    EXPECT_EQ(last["pins"], info.mCurPinNum());
    EXPECT_EQ(last["heroes"], info.mHeroNum());
    EXPECT_EQ(last["maxlv"], info.CurMaxHeroLevel());
    // Taps change the speed from frame to frame; the estimate lies between speed 1 and 2.
    EXPECT_GE(last["income"], info.IncomeBasePerSec() - 0.005);
    // The 0.005 is half of the last printed digit: an income of 3.004 may print as 3.00. With a
    // base of 4 per second the line may thus read from 3.995 to 8.005.
    EXPECT_LE(last["income"], 2.0 * info.IncomeBasePerSec() + 0.005);
    EXPECT_GT(last["earned"], 0.5 * last["income"]) << "the balls on the board really earn";
    EXPECT_LT(last["earned"], 2.0 * last["income"]);
    EXPECT_GT(info.mHeroNum(), 1) << "the start coins buy summons that pay back";
    EXPECT_GT(info.mCurPinNum(), 0) << "and jump boards";
    const std::string summary =
        "autoplay summary: game time " + std::to_string(static_cast<int>(engine::Time::GameTime()));
    EXPECT_NE(out.find(summary), std::string::npos) << out;
    EXPECT_NE(out.find(" s, factories unlocked 1, coins earned "), std::string::npos) << out;
    EXPECT_NE(out.find("game seconds per wall second"), std::string::npos);
}

TEST(AutoPlayer, UnlocksAndEntersTheNextFactoryWhenAffordable) {
    AutoPlayRun run(1e7);
    const std::string out = run.Play(61.0);
    EXPECT_EQ(Kiln::FactoryDataMgr::Instance()->CurFacID(), 2);
    EXPECT_NE(out.find("unlock fac=2 t="), std::string::npos) << out;
    const std::vector<std::string> lines = MinuteLines(out);
    // 61 seconds give the line of t=60 alone, so the second factory must have been entered within
    // the first minute.
    ASSERT_EQ(lines.size(), 1u);
    // The blanks on both sides keep a number such as 20 from matching.
    EXPECT_NE(lines[0].find(" fac=2 "), std::string::npos) << lines[0];
    // Taken after Play, as Current follows the factory in use, which is now the second one.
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
        // The run is destroyed when the lambda returns, so the second game starts after the first
        // is gone.
        return kept;
    };
    const std::string first = play();
    // Two empty outputs would be equal as well; the four minute lines show that the run really
    // played.
    EXPECT_EQ(MinuteLines(first).size(), 4u);
    EXPECT_EQ(first, play());
}

TEST(AutoPlayer, TheFlagIsOffUnlessAsked) {
    // Running headless must not start the player by itself.
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options.autoplay);
    const ParseResult r = ParseCommandLine({"--headless", "--autoplay", "--seconds", "600"});
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_NE(UsageText().find("--autoplay"), std::string::npos);
}

}  // namespace
}  // namespace kiln_app
