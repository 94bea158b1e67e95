/*
 * Follows a single pooled coin through its two stages: a burst from the start to flyPos, then the
 * flight to targetPos. Collecting is what leads from one to the other, either on its own when the
 * burst ends or earlier through the pointer, in which case the flight still waits for the burst.
 * Positions are compared by distance, as the direction of the burst is not fixed by the tests.
 */
#include <glm/geometric.hpp>

#include "MainWindowFixture.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/ObjectPool.h"
#include "ui/FxCoinProxy.h"
#include "world/WorldRes.h"

namespace Kiln::test {
namespace {

class FxCoinProxyTest : public MainWindowTest {
protected:
    // Returns null on failure and leaves the stop to the caller, because ASSERT_ macros cannot be
    // used in a function that returns a value.
    FxCoinProxy* SpawnCoin() {
        engine::GameObject* go =
            Brisk::ObjectPool::Instance().Get(WorldResPath("Particle", "FxFly"), nullptr, false);
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        auto* coin = go->GetComponent<FxCoinProxy>();
        EXPECT_NE(coin, nullptr) << "the template carries its component";
        if (!coin) return nullptr;
        coin->SetData(nullptr);
        coin->Spawn(kStart, kTarget, 2.f, 1.f);
        return coin;
    }
    float ToFly(FxCoinProxy& c) const { return glm::distance(c.transform().position(), c.flyPos); }
    float ToTarget(FxCoinProxy& c) const { return glm::distance(c.transform().position(), c.targetPos); }

    static constexpr engine::Vec3 kStart{0.f, 0.f, 0.f};
    static constexpr engine::Vec3 kTarget{0.f, 20.f, 0.f};
};

TEST_F(FxCoinProxyTest, BurstsToAPointOnItsRadiusThenFliesToTheCounter) {
    FxCoinProxy* coin = SpawnCoin();
    ASSERT_NE(coin, nullptr);
    EXPECT_NEAR(glm::distance(coin->flyPos, kStart), 2.f, 1e-4f);
    EXPECT_NEAR(coin->flyPos.z, kStart.z, 1e-6f) << "the burst stays in the screen plane";
    game.RunSeconds(1.1);  // the burst takes distance x 0.5 = 1 s
    EXPECT_FALSE(coin->canCollect) << "collected on its own once the burst ended";
    EXPECT_LT(ToTarget(*coin), glm::distance(coin->flyPos, kTarget));
    game.RunSeconds(5.0);  // ~20 units at 5 per second
    EXPECT_FALSE(coin->gameObject().activeSelf()) << "back in the pool";
}

TEST_F(FxCoinProxyTest, APointerDuringTheBurstWaitsForItsEnd) {
    FxCoinProxy* coin = SpawnCoin();
    ASSERT_NE(coin, nullptr);
    game.RunSeconds(0.4);
    coin->PointerEnter();
    // The flag drops at once, but the pointer does not change the path.
    EXPECT_FALSE(coin->canCollect);
    game.RunSeconds(0.2);
    // Still on the straight line out to the burst point, not heading for the counter.
    const engine::Vec3 p = coin->transform().position();
    // The two parts add up to the whole distance only if the coin lies on the line between start
    // and flyPos.
    EXPECT_NEAR(glm::distance(kStart, p) + ToFly(*coin), glm::distance(kStart, coin->flyPos), 1e-3f);
    EXPECT_GT(ToFly(*coin), 0.1f);
    // 1.2 s in total, just past the 1 s burst.
    game.RunSeconds(0.6);
    EXPECT_LT(ToTarget(*coin), glm::distance(coin->flyPos, kTarget)) << "on its way once the burst ended";
}

}  // namespace
}  // namespace Kiln::test
