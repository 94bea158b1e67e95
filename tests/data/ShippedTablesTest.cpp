/*
 * Loads the real factory, hero and layout tables and walks through all factories and levels to
 * find gaps or values that break the rules of play. The fixture loads the tables into the static
 * caches before a test and empties them afterwards. The lookups wrap past the end of a table, so a
 * missing row would not show as null; the test compares addresses to notice it.
 */
#include <gtest/gtest.h>

#include "data/BaseRefDataMgr.h"
#include "data/refs/RefFactory.h"
#include "data/refs/RefHero.h"
#include "data/refs/RefLayout.h"
#include "engine/assets/Resources.h"

namespace Kiln {
namespace {

// The game's own content must load cleanly and keep the rules the boards and the economy rely on.
class ShippedTablesTest : public ::testing::Test {
protected:
    // LoadNow resolves its paths through the root and the prefix, so both come first. A table that
    // fails to load ends the setup, and the test body does not run.
    void SetUp() override {
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        engine::Resources::SetProjectPrefix("Kiln");
        BaseRefDataMgr::ResetState();
        ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefFactory>("Kiln/Refdata/Factory"));
        ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefHero>("Kiln/Refdata/Hero"));
        ASSERT_TRUE(BaseRefDataMgr::LoadNow<RefLayout>("Kiln/Refdata/Layout"));
    }
    void TearDown() override {
        RefFactory::ClearCache();
        RefHero::ClearCache();
        RefLayout::ClearCache();
        engine::Resources::SetProjectPrefix("");
    }
};

TEST_F(ShippedTablesTest, EveryFactoryHasEveryHeroAndLayoutLevel) {
    const int factories = static_cast<int>(RefFactory::cacheMap.size());
    // The expected sizes are written out because the lookups wrap: a lost factory or level would
    // otherwise be replaced by another row without notice.
    ASSERT_EQ(factories, 6);
    EXPECT_EQ(RefLayout::MaxRefLayoutLevel(), 8);
    EXPECT_EQ(RefHero::MaxRefHeroLevel(), 8);
    for (int f = 1; f <= factories; ++f) {
        EXPECT_EQ(RefFactory::GetRef(f)->Index, f);
        // Starting below zero lets the first level have no pins at all; after that the number may
        // stay equal but never drop within a factory.
        int previousPins = -1;
        for (int level = 1; level <= 8; ++level) {
            auto hero = RefHero::GetByKeys(f, level);
            auto layout = RefLayout::GetByKeys(f, level);
            ASSERT_TRUE(hero && layout) << f << "/" << level;
            // A wrapped lookup returns a changed copy, so only a row that exists has the same
            // address as the one in the cache.
            EXPECT_EQ(hero.get(), RefHero::cacheMap.at(hero->HeroID).get()) << "a row of its own, not a wrap";
            // The space needed grows by two for each level: at least 3 heroes at level 1 and 17 at
            // level 8.
            EXPECT_GE(layout->HeroMaxNum, 2 * level + 1) << "a full merge chain fits";
            EXPECT_GE(layout->PinMaxNum, previousPins);
            EXPECT_GT(layout->LapTime, 0.f);
            previousPins = layout->PinMaxNum;
        }
    }
}

}  // namespace
}  // namespace Kiln
