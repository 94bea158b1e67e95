/*
 * Checks the easing curves at fixed points, then the join of InOutQuad and the overshoot of
 * OutBack.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
    float atQuarter;
};

TEST(EaseTest, CurvesHitTheirTableValuesAndEndExactly) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.25f},
        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::OutQuad, 0.75f, 0.4375f},
        {Ease::InOutQuad, 0.5f, 0.125f},
        {Ease::OutBack, 1.0876975f, 0.8174097f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Compared exactly, not within a tolerance, so that an eased value starts and lands
        // precisely on its ends.
        EXPECT_EQ(Evaluate(c.ease, 0.f), 0.f);
        EXPECT_EQ(Evaluate(c.ease, 1.f), 1.f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-5f);
    }
}

TEST(EaseTest, InOutQuadIsContinuousAndOutBackOvershoots) {
    // The curve changes formula at one half, so the values just either side must agree.
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.4999f), Evaluate(Ease::InOutQuad, 0.5001f), 1e-3f);
    float peak = 0.f;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, Evaluate(Ease::OutBack, static_cast<float>(i) / 100.f));
    // OutBack rises about a tenth past its end value before it settles on 1.
    EXPECT_NEAR(peak, 1.1f, 0.005f);
}

}  // namespace
}  // namespace engine
