// The three tip producers on the shipped tip tables, driven by the clock alone: their timers, the
// odds of a cash gift, the gold timer, the rest of a shown guide, news only in a quiet moment, and
// a tip that is out never being offered a second time.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "data/BaseRefDataMgr.h"
#include "data/FeatureSwitches.h"
#include "data/refs/RefTipGift.h"
#include "data/refs/RefTipGuide.h"
#include "data/refs/RefTipNew.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/TermTable.h"
#include "framework/messages/Send.h"
#include "meta/TipMgr.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

using Brisk::BroadcastArgs;
using Brisk::SendType;

// No game runs here: the fixture loads the three tip tables, builds a TipMgr by hand and moves the
// engine clock in small steps, calling LogicUpdate after each. A tip that a producer offers
// arrives as a ShowTip message and is added to mShown; it counts as out until the test calls
// Recycle on it. Tables and switches must be in place before Start, whose Init sets the producers
// up. Switches, clock, tables and the gold hook are global, so TearDown puts them all back.
class TipProducersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        engine::Resources::SetProjectPrefix("Kiln");
        // A fixed seed makes the random picks the same on each run.
        engine::Random::InitState(7);
        ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefTipGift>("refdata/tipgift"));
        ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefTipGuide>("refdata/tipguide"));
        ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefTipNew>("refdata/tipnew"));
        Brisk::Send::RegisterMsg(SendType::ShowTip, this, &TipProducersTest::OnShowTip);
    }
    void TearDown() override {
        // The registration holds this fixture's address, so it has to go before the fixture does;
        // it is found by the same object and method.
        Brisk::Send::UnregisterMsg(SendType::ShowTip, this, &TipProducersTest::OnShowTip);
        TipGift::sGoldProfit = nullptr;
        Features::SetCurrent({});
        engine::Time::Reset();
        BaseRefDataMgr::ResetState();
        RefTipGift::ClearCache();
        RefTipGuide::ClearCache();
        RefTipNew::ClearCache();
    }
    /// A manager with the given subsystems on; the gift odds are scripted to `r`.
    void Start(const char* features, float r = 0.f) {
        // The switches come before the manager, because they decide which guides it may offer and
        // whether research counts.
        Features::SetCurrent(*ParseFeatureList(features));
        mMgr = std::make_unique<TipMgr>();
        // The hook reads mR at each draw, so a test can change the odds after Start.
        mMgr->tipGift.mRandom01 = [this] { return mR; };
        mR = r;
        mMgr->Init();
    }
    void Seconds(double s) {
        // One second makes four steps, and a length between two steps is rounded up to the next.
        // The small margin keeps a rounding error from adding a step.
        for (double t = 0; t < s - 1e-6; t += kDt) {
            engine::Time::Advance(kDt);
            mMgr->LogicUpdate();
        }
    }
    // The message must carry exactly a TipInfo*: any_cast throws for another type, even a pointer
    // to a derived one.
    void OnShowTip(const BroadcastArgs& args) { mShown.push_back(std::any_cast<TipInfo*>(args.at(0))); }
    // Counts showings, not tips that are out now: one that was given back still counts, and one
    // shown twice counts twice.
    int ShownOf(TipType type) const {
        int n = 0;
        for (const TipInfo* tip : mShown)
            n += tip->tipType == type ? 1 : 0;
        return n;
    }

    // A quarter is exact in binary, so 480 steps add up to exactly 120 seconds and the timers can
    // be checked to the second.
    static constexpr float kDt = 0.25f;
    std::unique_ptr<TipMgr> mMgr;
    float mR = 0.f;
    std::vector<TipInfo*> mShown;
};

TEST_F(TipProducersTest, EveryProducerRunsOnItsOwnTimer) {
    Start("tip,mission,spin");
    Seconds(119.0);
    EXPECT_TRUE(mShown.empty());
    Seconds(1.0);
    // At 120 s the cash gift and the first guide come at once; gold follows at 180 s.
    EXPECT_EQ(ShownOf(TipType::Gift), 1);
    EXPECT_EQ(ShownOf(TipType::Guide), 1);
    Seconds(60.0);
    // The cash gift from 120 s was never given back, so the gold one makes two out at once.
    EXPECT_EQ(ShownOf(TipType::Gift), 2);
    EXPECT_EQ(mMgr->tipGift.curShowCount, 2);
    EXPECT_EQ(ShownOf(TipType::News), 0);  // never while a gift or a guide is out
}

TEST_F(TipProducersTest, TheFirstCashGiftIsCertainLaterOnesNeedHalfOdds) {
    struct Case {
        float r;
        bool firstOffered;
        bool laterOffered;
    };
    // From the second time on, a draw up to and including 0.5 brings a gift, and 0.51 does not.
    const Case cases[] = {{1.0f, true, false}, {0.51f, true, false}, {0.5f, true, true}, {0.0f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // Each case counts its showings from zero with a manager of its own.
        mShown.clear();
        Start("tip", c.r);
        mMgr->tipGift.RandomGift();
        EXPECT_EQ(mShown.size(), c.firstOffered ? 1u : 0u);
        EXPECT_FALSE(mMgr->tipGift.firstGift);
        // Without giving the gift back, the second call would be refused because the tip is out,
        // whatever the odds.
        mShown.back()->Recycle();
        mMgr->tipGift.RandomGift();
        EXPECT_EQ(mShown.size(), c.laterOffered ? 2u : 1u);
    }
}

TEST_F(TipProducersTest, ACashGiftThatIsOutIsNeverOfferedAgain) {
    Start("tip");
    mMgr->tipGift.RandomGift();
    // The default odds of 0 would allow this gift; it is held back only because the first is still
    // out.
    mMgr->tipGift.RandomGift();
    ASSERT_EQ(mShown.size(), 1u);
    EXPECT_EQ(mMgr->tipGift.curShowCount, 1);
    // Given back twice (button and window), it counts once, and can be offered again.
    mShown[0]->Recycle();
    mShown[0]->Recycle();
    EXPECT_EQ(mMgr->tipGift.curShowCount, 0);
    mMgr->tipGift.RandomGift();
    EXPECT_EQ(mShown.size(), 2u);
    // The same object is shown again: tips are reused, not made anew for each showing.
    EXPECT_EQ(mShown[1], mShown[0]);
}

TEST_F(TipProducersTest, TheGoldResearchShortensTheGoldTimerOnlyWithUpgradesOn) {
    // Stands in for the research: a profit of 0.5 takes 25 seconds off the 180, giving 155. With
    // upgrades off the hook is set as well but has no effect.
    TipGift::sGoldProfit = [] { return 0.5; };
    struct Case {
        const char* features;
        float target;
    };
    for (const Case& c : {Case{"tip,upgrade", 155.f}, Case{"tip", 180.f}}) {
        SCOPED_TRACE(c.features);
        Start(c.features);
        // Calling the producer directly sets the new target without waiting for the timer to run
        // out.
        mMgr->tipGift.RandomGold();
        EXPECT_FLOAT_EQ(mMgr->tipGift.mGoldCountDown->mTargetTime, c.target);
        ASSERT_FALSE(mShown.empty());
        EXPECT_EQ(static_cast<TipGiftInfo*>(mShown.back())->GiftType(), TipGiftType::GoldProduct);
    }
}

TEST_F(TipProducersTest, TwoGuidesOutStopTheGuideTimerAndAGiveBackResumesIt) {
    Start("tip,mission,achievement,shop,spin");
    Seconds(240.0);
    // Two periods of 120 seconds bring two guides, the most that may be out together.
    ASSERT_EQ(ShownOf(TipType::Guide), 2);
    Seconds(600.0);
    EXPECT_EQ(ShownOf(TipType::Guide), 2);
    // While both are out the timer stays at 0 instead of building up time, so no burst of guides
    // follows later.
    EXPECT_FLOAT_EQ(mMgr->tipGuide.mGuideCountDown->_mCurTime, 0.f);
    // This entry is a guide, as the lower guide count on the next line confirms.
    mShown[1]->Recycle();
    EXPECT_EQ(mMgr->tipGuide.curShowCount, 1);
    // The timer starts from 0 at the give-back, so the next guide takes one full period.
    Seconds(120.0);
    EXPECT_EQ(ShownOf(TipType::Guide), 3);
}

TEST_F(TipProducersTest, AShownGuideRestsForItsRowsTime) {
    Start("tip,mission");  // one guide row only
    ASSERT_EQ(mMgr->tipGuide.tips.size(), 1u);
    // The direct call skips the guide timer, which leaves the row's own rest as the thing under
    // test.
    mMgr->tipGuide.RandomGuide();
    ASSERT_EQ(mShown.size(), 1u);
    mShown[0]->Recycle();
    // The rest is read from the shipped row, so the test still holds if the table changes.
    const float rest = mMgr->tipGuide.tips[0]->refTipGuide->Time;
    ASSERT_GT(rest, 0.f);
    // One second before the rest is over the guide is still refused; after the last second it is
    // offered again.
    Seconds(rest - 1.0);
    mMgr->tipGuide.RandomGuide();
    EXPECT_EQ(ShownOf(TipType::Guide), 1);
    Seconds(1.0);
    mMgr->tipGuide.RandomGuide();
    EXPECT_EQ(ShownOf(TipType::Guide), 2);
}

TEST_F(TipProducersTest, GuidesOfSwitchedOffSubsystemsAreNeverOffered) {
    LogCapture log;
    Start("tip");
    EXPECT_TRUE(mMgr->tipGuide.tips.empty());
    // No guide to find: the frame goes on (a loop over the timer would never end here).
    Seconds(600.0);
    EXPECT_EQ(ShownOf(TipType::Guide), 0);
    // The log line shows that the timer did fire and found an empty list, so the zero above does
    // not come from a timer that never ran.
    EXPECT_GE(log.Count("RandomGuide list 0"), 1);
}

TEST_F(TipProducersTest, NewsComesOnlyInAQuietMomentAndEachItemOncePerRun) {
    Start("tip");
    // The first cash gift ignores the odds, so this flag has to be off before odds of 1 can keep
    // cash away.
    mMgr->tipGift.firstGift = false;
    mR = 1.f;                       // no cash gift
    mMgr->tipGift.tips.pop_back();  // and no gold: only news can come
    std::vector<const TipInfo*> news;
    // Five rounds for three news items: a repeat would make the list longer than the table.
    for (int round = 0; round < 5; ++round) {
        const std::size_t before = mShown.size();
        Seconds(180.0);
        // Once the items are used up a round brings nothing new, and there is no tip to give back.
        if (mShown.size() == before) continue;
        news.push_back(mShown.back());
        EXPECT_EQ(mShown.back()->tipType, TipType::News);
        // Giving the tip back makes the moment quiet again for the next item.
        mShown.back()->Recycle();
    }
    ASSERT_EQ(news.size(), RefTipNew::cacheMap.size());
    for (std::size_t i = 0; i < news.size(); ++i)
        for (std::size_t j = i + 1; j < news.size(); ++j)
            EXPECT_NE(news[i], news[j]);
}

TEST_F(TipProducersTest, NoNewsWhileAGiftIsOut) {
    Start("tip");
    mMgr->tipGift.tips.pop_back();  // cash only
    Seconds(120.0);
    ASSERT_EQ(ShownOf(TipType::Gift), 1);
    // The cash gift is left out on purpose, so ten more minutes pass without a quiet moment.
    Seconds(600.0);
    EXPECT_EQ(ShownOf(TipType::News), 0);
    EXPECT_FALSE(mMgr->CanShowNews());
}

}  // namespace
}  // namespace Kiln::test

namespace Kiln::test {
namespace {

// Titles and texts of the tip rows are terms: each has both languages in the term table.
TEST(TipTables, EveryTextHasAChineseAndAnEnglishTerm) {
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    engine::Resources::SetProjectPrefix("Kiln");
    ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefTipGift>("refdata/tipgift"));
    ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefTipGuide>("refdata/tipguide"));
    ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefTipNew>("refdata/tipnew"));
    // Texts of all three tables are gathered first and then looked up in one loop.
    std::vector<std::string> texts;
    for (const auto& [index, row] : RefTipGift::cacheMap)
        texts.push_back(row->Desc);
    for (const auto& [index, row] : RefTipGuide::cacheMap) {
        texts.push_back(row->Desc);
        // A time of 0 would let a guide come back without any rest.
        EXPECT_GT(row->Time, 0.f);
        EXPECT_FALSE(row->TitleIcon().empty()) << row->TitleIconStr;
    }
    for (const auto& [index, row] : RefTipNew::cacheMap) {
        texts.push_back(row->Title);
        texts.push_back(row->Desc);
        EXPECT_FALSE(row->Icon().empty()) << row->IconStr;
    }
    // The number is fixed here, so adding or removing a news row means changing this line too.
    EXPECT_EQ(RefTipNew::cacheMap.size(), 3u);
    const auto table =
        engine::TermTable::Parse(*engine::Resources::LoadText(engine::Localization::kTablePath));
    // Checked with ASSERT because the lines below read through the table.
    ASSERT_TRUE(table);
    const int zh = table->LanguageIndex("Chinese");
    const int en = table->LanguageIndex("English");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        auto row = table->rows.find(text);
        ASSERT_NE(row, table->rows.end());
        // at() throws if the row has too few columns, so a short row fails the test instead of
        // reading past its end.
        EXPECT_FALSE(row->second.at(zh).empty());
        EXPECT_FALSE(row->second.at(en).empty());
    }
    // This test has no fixture, so it clears the static tables itself for the tests that follow.
    BaseRefDataMgr::ResetState();
    RefTipGift::ClearCache();
    RefTipGuide::ClearCache();
    RefTipNew::ClearCache();
}

}  // namespace
}  // namespace Kiln::test
