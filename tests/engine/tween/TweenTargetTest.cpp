/*
 * Checks what becomes of tweens when their object is destroyed, deactivated or stripped of its
 * tween component, when the manager is told to act on one object's tweens, and when a completion
 * callback itself starts or ends tweens. Tweens are created first, then Frames advances the game
 * in steps of 0.1 s, during which values are written and callbacks run. The callbacks reach test
 * locals and fixture fields by reference, so these must outlive the frames that can call them. The
 * outcome is then read from counters, logs, handles and transforms.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenTarget.h"

namespace engine {
namespace {

using tweentest::FrameHook;
using tweentest::TweenTest;

enum class Leave { Destroy, DestroyParent, DestroyDelayed, Deactivate, DeactivateParent, ComponentRemoved };

struct LeaveCase {
    const char* name;
    Leave how;
    // Decides the expected number of setter calls: leaving in Update on frame 4 comes before that
    // frame's tweens and gives 3, leaving in LateUpdate comes after them and gives 4.
    bool afterTweens;  // in LateUpdate, after the frame's tweens ran
};

void DoLeave(Leave how, GameObject& target) {
    // Taken for each case, even those that leave the parent alone, so the target must have a
    // parent.
    GameObject& parent = target.transform().parent()->gameObject();
    switch (how) {
        case Leave::Destroy:
            GameObject::Destroy(&target);
            break;
        case Leave::DestroyParent:
            GameObject::Destroy(&parent);
            break;
        case Leave::DestroyDelayed:
            GameObject::Destroy(&target, 0.f);  // at the end of this frame, after rendering
            break;
        case Leave::Deactivate:
            target.SetActive(false);
            break;
        case Leave::DeactivateParent:
            parent.SetActive(false);
            break;
        case Leave::ComponentRemoved:
            // The object itself stays alive and active here, so its tweens have to end through the
            // loss of the component alone.
            GameObject::Destroy(target.GetComponent<TweenTarget>());
            break;
    }
}

TEST_F(TweenTest, ATargetThatLeavesTheGameTakesItsTweensWithoutCallbacks) {
    const LeaveCase cases[] = {
        {"destroyed", Leave::Destroy, false},
        {"destroyed after the tweens", Leave::Destroy, true},
        {"parent destroyed", Leave::DestroyParent, true},
        {"destroyed at the end of the frame", Leave::DestroyDelayed, true},
        {"deactivated", Leave::Deactivate, false},
        {"deactivated after the tweens", Leave::Deactivate, true},
        {"parent deactivated", Leave::DeactivateParent, false},
        {"its tween component removed", Leave::ComponentRemoved, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = Make("pool");
        GameObject* target = &Make("coin", &parent).gameObject();
        int completed = 0, sets = 0;
        // Both tweens last 1 s, ten frames, so neither can have completed by frame 4. One writes a
        // transform, the other goes through a caller's setter.
        Tween move = DOLocalMoveX(target->transform(), 10.f, 1.f).OnComplete([&] { ++completed; });
        Tween fade = To(
                         target, [] { return 0.f; }, [&](float) { ++sets; }, 1.f, 1.f)
                         .OnComplete([&] { ++completed; });
        auto* hook = GameObject::Create("driver")->AddComponent<FrameHook>();
        int frame = 0;
        auto leave = [&, how = c.how] {
            // The equality makes the object leave once, although the hook keeps counting through
            // the later frames.
            if (++frame == 4) DoLeave(how, *target);
        };
        (c.afterTweens ? hook->lateUpdate : hook->update) = leave;
        Frames(4);
        const int setsAtLeave = sets;
        const bool destroyed =
            c.how == Leave::Destroy || c.how == Leave::DestroyParent || c.how == Leave::DestroyDelayed;
        // A destroyed target must not be dereferenced any more, so its position is read just for
        // the cases where it survives.
        const float xAtLeave = destroyed ? 0.f : target->transform().localPosition().x;
        // Twenty frames are 2 s, twice the tweens' duration, so a tween that outlived its target
        // would complete here and raise the counter.
        Frames(20);  // under the sanitizers, touching a freed target fails here
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(fade.IsActive());
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(sets, setsAtLeave);
        EXPECT_EQ(sets, c.afterTweens ? 4 : 3);
        if (!destroyed) {
            EXPECT_EQ(target->transform().localPosition().x, xAtLeave);
            EXPECT_EQ(Manager().CountOf(target), 0);
            // Either of the two may have been switched off, so both are switched on. Reactivation
            // must not revive the old tweens.
            parent.gameObject().SetActive(true);
            target->SetActive(true);
            Frames(5);
            EXPECT_EQ(target->transform().localPosition().x, xAtLeave);  // back from the pool: still
        }
        // The hook's lambda refers to this iteration's frame counter and target, so the hook has
        // to go before the next iteration runs frames.
        GameObject::Destroy(&hook->gameObject());
        Manager().Clear();
    }
}

TEST_F(TweenTest, ObjectsOutsideTheGameGetNoLiveTween) {
    GameObject* gone = &Make("gone").gameObject();
    GameObject::Destroy(gone);
    LogCapture log;
    // No frame runs between Destroy and this call: the object already counts as out of the game,
    // and the caller gets a dead handle plus a warning that names the object.
    Tween refused = DOScale(gone->transform(), 2.f, 1.f);
    EXPECT_FALSE(refused.IsActive());
    EXPECT_TRUE(log.Contains(LogType::Warning, "'gone'"));

    // A tween needs its object in the game when it moves: one made on a pooled (inactive) object dies.
    Transform& pooled = Make("pooled");
    pooled.gameObject().SetActive(false);
    bool completed = false;
    // Creation succeeds on an inactive object and the handle is live until a frame runs. Five
    // frames exceed the 0.2 s duration, so an untouched y and a silent callback show that the
    // tween died instead of finishing.
    Tween parked = DOLocalMoveY(pooled, 3.f, 0.2f).OnComplete([&] { completed = true; });
    EXPECT_TRUE(parked.IsActive());
    Frames(5);
    EXPECT_FALSE(parked.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(pooled.localPosition().y, 0.f);
}

class TargetOpsTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        mA = &Make("a").gameObject();
        mB = &Make("b").gameObject();
        mChild = &Make("child", &mA->transform()).gameObject();
        Transform& a = mA->transform();
        // The three tweens on a are linear and last 1 s, so after n frames each stands at n tenths
        // of its way. Their creation order is also the order in which the log is expected.
        DOLocalMove(a, {4, 0, 0}, 1.f).SetEase(Ease::Linear).OnComplete([this] { mLog.push_back("move"); });
        DOScale(a, 3.f, 1.f).SetEase(Ease::Linear).OnComplete([this] { mLog.push_back("scale"); });
        To(
            mA, [this] { return mAlpha; }, [this](float v) { mAlpha = v; }, 1.f, 1.f)
            .SetEase(Ease::Linear)
            .OnComplete([this] { mLog.push_back("fade"); });
        // Ten seconds is far longer than the tests run, so these two are still active unless
        // something kills them.
        mOther = DOLocalMoveX(mB->transform(), 5.f, 10.f).OnComplete([this] { mLog.push_back("b"); });
        mChildTween = DOLocalMoveY(mChild->transform(), 5.f, 10.f);
    }
    GameObject* mA = nullptr;
    GameObject* mB = nullptr;
    GameObject* mChild = nullptr;
    Tween mOther, mChildTween;
    float mAlpha = 0.f;
    std::vector<std::string> mLog;
};

TEST_F(TargetOpsTest, PausePlayRewindAndKillCountTheTargetsTweens) {
    Frames(2);
    // The return value counts tweens whose state changed, so a repeated call gives 0.
    EXPECT_EQ(Manager().Pause(mA), 3);
    EXPECT_EQ(Manager().Pause(mA), 0);
    Frames(3);
    // Two frames ran before the pause: 0.2 of the way to 4 is 0.8, and the three paused frames add
    // nothing. The tween on b moved on meanwhile.
    EXPECT_NEAR(mA->transform().localPosition().x, 0.8f, 1e-5f);
    EXPECT_NEAR(mAlpha, 0.2f, 1e-5f);
    EXPECT_GT(mB->transform().localPosition().x, 0.f);
    EXPECT_EQ(Manager().Play(mA), 3);
    EXPECT_EQ(Manager().Play(mA), 0);
    Frames(1);
    // The pause left no gap in elapsed time: 0.2 s plus one frame is 0.3 s, and 0.3 of 4 is 1.2.
    EXPECT_NEAR(mA->transform().localPosition().x, 1.2f, 1e-5f);

    // Start values are written back at once, without a frame, and the tweens are left paused,
    // which is why Play below counts all three again.
    EXPECT_EQ(Manager().Rewind(mA), 3);
    EXPECT_EQ(mA->transform().localPosition(), Vec3(0.f));
    EXPECT_EQ(mA->transform().localScale(), Vec3(1.f));
    EXPECT_EQ(mAlpha, 0.f);
    Frames(2);
    EXPECT_EQ(mAlpha, 0.f);  // rewound tweens wait
    EXPECT_EQ(Manager().Play(mA), 3);
    Frames(2);

    // Completing jumps each tween to its end value and runs its callback before Kill returns.
    EXPECT_EQ(Manager().Kill(mA, true), 3);
    EXPECT_EQ(mLog, (std::vector<std::string>{"move", "scale", "fade"}));
    EXPECT_EQ(mA->transform().localPosition(), Vec3(4, 0, 0));
    EXPECT_EQ(mA->transform().localScale(), Vec3(3.f));
    EXPECT_EQ(mAlpha, 1.f);
    EXPECT_EQ(Manager().CountOf(mA), 0);
    EXPECT_EQ(Manager().Kill(mA), 0);
    EXPECT_TRUE(mOther.IsActive());
    EXPECT_TRUE(mChildTween.IsActive());  // the target's children keep theirs

    EXPECT_EQ(Manager().Kill(mB), 1);
    EXPECT_FALSE(mOther.IsActive());
    EXPECT_EQ(mLog.size(), 3u);
    EXPECT_EQ(Manager().Kill(nullptr), 0);
}

TEST_F(TargetOpsTest, KillingWithCompletionLeavesTweensStartedByTheCallbacks) {
    Tween next;
    mA->transform().SetLocalPosition({0, 0, 0});
    // Clears away the tweens from SetUp, so the counts below cover just the two created next.
    Manager().Kill(mA);
    DOLocalMoveY(mA->transform(), 1.f, 1.f).OnComplete([&] {
        next = DOLocalMoveY(mA->transform(), 2.f, 1.f);
    });
    DOScale(mA->transform(), 2.f, 1.f);
    // The first callback starts a new tween on the same object while Kill is still at work. It is
    // neither counted nor killed: two end, one remains.
    EXPECT_EQ(Manager().Kill(mA, true), 2);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(Manager().CountOf(mA), 1);
}

TEST_F(TweenTest, CompletionCallbacksMayStartAndKillTweens) {
    Transform& t = Make("chain");
    Transform& other = Make("other");
    std::vector<std::string> log;
    Tween victim;
    // The callback names first inside first's own initializer. This works because callbacks run
    // from Frames, when the handle has been assigned.
    Tween first = DOLocalMoveX(t, 1.f, 0.2f).OnComplete([&] {
        log.push_back("first @" + std::to_string(Time::FrameCount()));
        victim.Kill();  // finishes in this same frame, later in the list
        DOLocalMoveY(t, 1.f, 0.2f).OnComplete([&] {
            log.push_back("second @" + std::to_string(Time::FrameCount()));
            first.Kill(true);  // already finished: nothing happens
        });
    });
    // Same duration as first but created after it, so it would finish in the same frame if the
    // earlier callback did not kill it.
    victim = DOLocalMoveX(other, 1.f, 0.2f).OnComplete([&] { log.push_back("victim"); });
    Frames(6);
    // The second tween starts in the frame after the first ended and takes two frames.
    EXPECT_EQ(log, (std::vector<std::string>{"first @2", "second @4"}));
    EXPECT_NE(other.localPosition().x, 1.f);
    EXPECT_EQ(t.localPosition(), Vec3(1, 1, 0));
}

TEST_F(TweenTest, ACallbackReturningItsObjectToThePoolEndsItsOtherTweens) {
    Transform& coin = Make("coin");
    int collected = 0, spun = 0;
    // Ends after three frames, while the spin needs ten. Deactivating the coin in this callback
    // must take the spin along.
    DOLocalMove(coin, {0, 5, 0}, 0.3f).OnComplete([&] {
        ++collected;
        coin.gameObject().SetActive(false);
    });
    Tween spin = DOLocalRotate(coin, {0, 360, 0}, 1.f, RotateMode::FastBeyond360).OnComplete([&] { ++spun; });
    Frames(20);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(spun, 0);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
