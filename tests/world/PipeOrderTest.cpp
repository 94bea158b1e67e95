/*
 * Checks that sorting by PipeOrder's keys gives the same order as a plain comparison sort. Both
 * helpers return indices into the ball list, not the balls, so a mismatch shows which ball is out
 * of place. Small hand-made cases cover the edges, and a shuffled list of 10000 covers length.
 */
#include "world/PipeOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace Kiln {
namespace {

struct Ball {
    float height, id;
};

// The queue's rule as the spacing pass states it: lower first, at one height the higher id.
std::vector<std::uint32_t> ByComparison(const std::vector<Ball>& balls) {
    std::vector<std::uint32_t> order(balls.size());
    std::iota(order.begin(), order.end(), 0u);
    // The sort isn't stable, so the ids in a case must differ, or two equal balls could come out
    // either way. The pile with ids 1, 5, 3, 4 gives the order 1, 3, 2, 0. Since -0.f == 0.f,
    // signed zeros fall through to the id.
    std::sort(order.begin(), order.end(), [&balls](std::uint32_t a, std::uint32_t b) {
        const Ball& x = balls[a];
        const Ball& y = balls[b];
        return x.height != y.height ? x.height < y.height : x.id > y.id;
    });
    return order;
}

std::vector<std::uint32_t> ByRadix(const std::vector<Ball>& balls) {
    std::vector<std::uint64_t> keys;
    for (const Ball& b : balls)
        keys.push_back(PipeOrder::Key(b.height, b.id));
    std::vector<std::uint32_t> order;
    PipeOrder sorter;
    sorter.Sort(keys, order);
    return order;
}

TEST(PipeOrderTest, SortsAsTheQueueRuleDoes) {
    const struct {
        const char* what;
        std::vector<Ball> balls;
    } cases[] = {
        {"empty", {}},
        {"one", {{3.f, 7.f}}},
        {"a pile at one height", {{2.f, 1.f}, {2.f, 5.f}, {2.f, 3.f}, {2.f, 4.f}}},
        {"minus and plus zero are one height", {{0.f, 1.f}, {-0.f, 2.f}, {0.f, 3.f}, {-0.f, 0.f}}},
        {"below and above zero", {{-1.5f, 1.f}, {2.f, 2.f}, {-30.f, 3.f}, {0.25f, 4.f}, {-1.5f, 9.f}}},
        {"tiny steps and big ids",
         {{38.8057f, 70000.f}, {38.80571f, 2.f}, {38.8057f, 3.f}, {1e6f, 16777215.f}, {1e-30f, 0.f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ByRadix(c.balls), ByComparison(c.balls));
    }
}

// Long enough for the radix passes, with ties, signed zeros and heights below zero.
TEST(PipeOrderTest, AThousandsStrongQueueComesOutAsByComparison) {
    std::mt19937 random(21);
    std::uniform_int_distribution<int> step(0, 40);  // few heights: many ties
    std::vector<Ball> balls;
    for (int id = 0; id < 10000; ++id) {
        // Step 6 gives exactly 0, and odd ids then take the minus sign.
        const float height = 0.25f * static_cast<float>(step(random)) - 1.5f;  // some below zero
        balls.push_back({height == 0.f && id % 2 ? -0.f : height, static_cast<float>(id)});
    }
    std::shuffle(balls.begin(), balls.end(), random);
    EXPECT_EQ(ByRadix(balls), ByComparison(balls));
}

}  // namespace
}  // namespace Kiln
