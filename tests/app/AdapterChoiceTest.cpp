/*
 * Checks how the ads choice is settled: an explicit option wins, otherwise headless gives Instant
 * and a window gives Simulated.
 */
#include "app/AdapterChoice.h"

#include <gtest/gtest.h>

namespace kiln_app {
namespace {

TEST(AdapterChoiceTest, HeadlessRunsAnswerAtOnceUnlessTold) {
    struct Case {
        std::optional<AdsChoice> asked;
        bool headless;
        AdsChoice used;
    };
    // The last two rows ask for the opposite of the default, so ignoring the option would fail
    // them.
    const Case cases[] = {{{}, true, AdsChoice::Instant},
                          {{}, false, AdsChoice::Simulated},
                          {AdsChoice::Simulated, true, AdsChoice::Simulated},
                          {AdsChoice::Instant, false, AdsChoice::Instant}};
    for (const Case& c : cases) {
        Options options;
        options.ads = c.asked;
        EXPECT_EQ(ResolveAdsChoice(options, c.headless), c.used) << c.headless;
    }
}

}  // namespace
}  // namespace kiln_app
