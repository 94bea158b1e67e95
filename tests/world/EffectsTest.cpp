/*
 * Checks the short-lived effects of the game world: earnings texts in 3D and flat form, the flash
 * of a paying board, timed flash texts, spinning objects and particle bursts. Where an effect has
 * a time limit, the game clock is run past it, and the test then looks at the scene, the object
 * pool or the events sent. Texts report their end through HideEarn, which the recording parents
 * here catch. DataMgr is one shared instance, so its switches are set before a text is made.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "WorldFixture.h"

#include "data/DataMgr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "framework/messages/EventManager.h"
#include "framework/pool/ObjectPool.h"
#include "world/CameraMgr.h"
#include "world/FlashTxtMgr.h"
#include "world/FxEarnProxy.h"
#include "world/ParticleBurst.h"
#include "world/RotateProxy.h"
#include "world/Txt3DModule.h"
#include "world/WaterProxy.h"
#include "world/WorldRes.h"

namespace Kiln::test {

namespace {

/// Records what a text saw of itself and of the pool at the moment it told its parent.
struct RecordingParent : IFlyTxtParent {
    struct Call {
        IFlyTxtChild* child;
        bool rootParked;
        std::size_t charsParked;
    };
    // Filled by the test with a copy of the text's characters, because the text empties its own
    // list when it clears. Left empty, charsParked stays 0.
    std::vector<engine::GameObject*> watched;
    std::vector<Call> calls;

    // Looks at the scene inside the call itself: a look after the frame could not tell whether the
    // parking came before or after the notice. A child of another kind than Txt3DModule is
    // recorded with rootParked false.
    void HideEarn(IFlyTxtChild* child) override {
        auto* module = dynamic_cast<Txt3DModule*>(child);
        std::size_t parked = 0;
        for (engine::GameObject* c : watched)
            parked +=
                !c->activeSelf() && c->transform().parent() == Brisk::ObjectPool::Instance().PoolTrans();
        calls.push_back({child, module && !module->gameObject().activeSelf(), parked});
    }
};

/// A parent that says how many texts it has alive.
struct CountingParent : RecordingParent {
    std::size_t live = 0;
    std::size_t LiveEarnTexts() const override { return live; }
};

// Angle in degrees between two rotations. The dot product of unit quaternions is the cosine of
// half the angle, hence the doubling: a quarter turn gives 0.707, acos makes that 45 and the
// result is 90.
float Angle(const engine::Quat& a, const engine::Quat& b) {
    // q and -q are the same rotation, so the sign is dropped.
    const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // Rounding can lift the dot a hair above 1, where acos returns NaN and the EXPECT_LT checks
    // would fail.
    return glm::degrees(2.f * std::acos(std::min(d, 1.f)));
}

}  // namespace

class EffectsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Inactive boards pay nothing, so the ball raises no earnings texts of its own.
        for (JumpBoard* board : View()->mLayout->mJumpBoardsList)
            board->SetAvailable(false, false);
    }

    // Returns null when the spawn fails, so callers assert on it before use. The component may
    // come out of the pool with its object, as an earlier text's.
    Txt3DModule* Spawn3DText() {
        engine::GameObject* go = SpawnWorld("Particle", "CoinFly3DTxt", nullptr);
        return go ? go->GetComponent<Txt3DModule>() : nullptr;
    }
    int FirstHeroID() const { return View()->mHeros.begin()->first; }
};

TEST_F(EffectsTest, ThreeDTextLaysOutItsCharactersByWidth) {
    struct Case {
        double gain;
        bool decimals;
        std::string pre;
        std::vector<std::string> models;  // pooled names, blanks have none
        std::vector<float> x;
    };
    // The expected x values follow one rule. The first character stands at -1.5 * (n - 1), with n
    // counting blanks too, and each next one is half its own width plus half its neighbour's
    // further on. The numbers fit a width of 3, but 2.75 for "1" and 1 for the dot and the blank.
    // For "+1.5" that gives -4.5, then +2.875 = -1.625, +1.875 = 0.25 and +2 = 2.25.
    const Case cases[] = {
        {7, false, "+", {"+", "7"}, {-1.5f, 1.5f}},
        {1.5, true, "+", {"+", "1", "dot", "5"}, {-4.5f, -1.625f, 0.25f, 2.25f}},
        {12300, false, "+", {"+", "1", "2", "dot", "3", "K"}, {-7.5f, -4.625f, -1.75f, 0.25f, 2.25f, 5.25f}},
        {7, false, "+ ", {"+", "7"}, {-3.f, 1.f}},  // the blank is a gap of 1 without a model
        {1e15,
         false,
         "+",
         {"+", "1", "small_a", "small_a"},
         {-4.5f, -1.625f, 1.25f, 4.25f}},  // "aa" must not meet "A"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pre + std::to_string(c.gain));
        DataMgr::Instance()->mShowDecimal = c.decimals;
        Txt3DModule* text = Spawn3DText();
        ASSERT_NE(text, nullptr);
        text->mPreStr = c.pre;
        RecordingParent parent;
        text->SetData(c.gain, &parent);
        ASSERT_EQ(text->mDynamicTxtGOs.size(), c.models.size());
        for (std::size_t i = 0; i < c.models.size(); ++i) {
            const engine::Transform& t = text->mDynamicTxtGOs[i]->transform();
            EXPECT_EQ(text->mDynamicTxtGOs[i]->name, c.models[i] + "(Clone)");
            EXPECT_EQ(t.parent(), &text->transform());
            EXPECT_NEAR(t.localPosition().x, c.x[i], 1e-4f) << i;
            EXPECT_FLOAT_EQ(t.localPosition().y, -1.5f);
            EXPECT_FLOAT_EQ(t.localPosition().z, 0.f);
            EXPECT_LT(Angle(t.localRotation(), engine::math::FromEuler({0.f, 180.f, 0.f})), 0.01f);
            EXPECT_EQ(t.localScale(), engine::Vec3(9.f, 9.f, 1.f));
        }
        // The parent lives for this pass alone, and the text would still call it when its 2 s are
        // up, so the text is cleared here.
        text->ClearData();
        EXPECT_TRUE(text->mDynamicTxtGOs.empty());
    }
}

TEST_F(EffectsTest, ThreeDTextParksEverythingBeforeTellingItsParentAfterTwoSeconds) {
    Txt3DModule* text = Spawn3DText();
    ASSERT_NE(text, nullptr);
    RecordingParent parent;
    text->SetData(12300, &parent);
    parent.watched = text->mDynamicTxtGOs;
    // 1.9 s and then 0.2 s more put the 2 s limit between the two looks.
    game.RunSeconds(1.9);
    EXPECT_TRUE(parent.calls.empty()) << "still up before 2 s";
    game.RunSeconds(0.2);
    ASSERT_EQ(parent.calls.size(), 1u);
    EXPECT_EQ(parent.calls[0].child, text);
    EXPECT_TRUE(parent.calls[0].rootParked);
    EXPECT_EQ(parent.calls[0].charsParked, parent.watched.size())
        << "characters back in the pool, not under the text";
    EXPECT_EQ(Brisk::ObjectPool::Instance().IdleCount("CoinFly3DTxt(Clone)"), 1u);
    // Longer than a whole life, so a timer left running on the parked text would show up as a
    // second call.
    game.RunSeconds(2.5);
    EXPECT_EQ(parent.calls.size(), 1u) << "a cleared text tells its parent once";
}

TEST_F(EffectsTest, ASecondThreeDTextReusesTheFirstsObjectAndCharacters) {
    RecordingParent parent;
    Txt3DModule* first = Spawn3DText();
    ASSERT_NE(first, nullptr);
    first->SetData(7, &parent);
    const std::vector<engine::GameObject*> chars = first->mDynamicTxtGOs;
    game.RunSeconds(2.1);
    Txt3DModule* second = Spawn3DText();
    ASSERT_EQ(second, first);
    second->SetData(7, &parent);
    // Equality holds element by element, so the characters must come back in their old order too:
    // the plus first, then the 7.
    EXPECT_EQ(second->mDynamicTxtGOs, chars);
    EXPECT_EQ(Brisk::ObjectPool::Instance().IdleCount("7(Clone)"), 0u);
}

// The factory view picks the text by the data manager's switch; either kind lives 2 s and the
// next earning takes the same object back from the pool.
TEST_F(EffectsTest, FactoryShowsTheChosenTextAndReusesItAfterItEnds) {
    struct Case {
        bool use3D;
        const char* pooled;
    };
    for (const Case c : {Case{false, "CoinFlyTxt(Clone)"}, Case{true, "CoinFly3DTxt(Clone)"}}) {
        SCOPED_TRACE(c.pooled);
        DataMgr::Instance()->mUse3DFlyTxt = c.use3D;
        View()->ShowEarn(FirstHeroID(), 5);
        ASSERT_EQ(View()->earnProxyList.size(), 1u);
        IFlyTxtChild* shown = View()->earnProxyList.front();
        EXPECT_EQ(dynamic_cast<Txt3DModule*>(shown) != nullptr, c.use3D);
        EXPECT_EQ(dynamic_cast<FxEarnProxy*>(shown) != nullptr, !c.use3D);
        // The 3D text is built from character models, so the label is read on the flat one alone.
        if (auto* flat = dynamic_cast<FxEarnProxy*>(shown)) {
            // The world label shows what the text holds.
            auto* label = flat->gameObject().GetComponentInChildren<engine::TextMesh>();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text, "+5");
        }
        game.RunSeconds(2.1);
        EXPECT_TRUE(View()->earnProxyList.empty());
        EXPECT_EQ(Brisk::ObjectPool::Instance().IdleCount(c.pooled), 1u);
        View()->ShowEarn(FirstHeroID(), 5);
        ASSERT_EQ(View()->earnProxyList.size(), 1u);
        EXPECT_EQ(View()->earnProxyList.front(), shown);
        EXPECT_EQ(Brisk::ObjectPool::Instance().IdleCount(c.pooled), 0u);
        // Lets the second text end as well; the next case expects exactly one text in the list.
        game.RunSeconds(2.1);
    }
}

// On screen a text rises and fades well inside its 2 s life (the pool still takes it back at 2 s),
// its digits stand at least 16 px tall at 1280 x 720, and the next text of the board does not
// land where the one before it was born.
TEST_F(EffectsTest, EarningTextRisesFadesAndStaysReadable) {
    DataMgr::Instance()->mUse3DFlyTxt = false;
    DataMgr::Instance()->SetFlyTxtScale(0.01f);  // far too small as placed: it must grow
    View()->ShowEarn(FirstHeroID(), 5);
    ASSERT_EQ(View()->earnProxyList.size(), 1u);
    auto* first = dynamic_cast<FxEarnProxy*>(View()->earnProxyList.front());
    ASSERT_NE(first, nullptr);
    auto* label = first->gameObject().GetComponentInChildren<engine::TextMesh>();
    const engine::Transform& t = first->transform();
    const CameraMgr& rig = *CameraMgr::Instance();
    const engine::Vec3 born = t.position();
    // World height of one em: the font size times the scale the label really has after its
    // parents' scales.
    const float em = label->fontSize * label->transform().lossyScale().x;
    // Pixel height of a digit, found by projecting the foot and the top of one em along the text's
    // own up axis and taking 0.73 of the difference as the digit.
    const float digits =
        0.73f * (rig.WorldToScreenPoint(born + t.up() * em).y - rig.WorldToScreenPoint(born).y);
    // The requested scale of 0.01 is below the floor, so the size must land on the floor itself
    // and not merely above it.
    EXPECT_NEAR(digits, FxEarnProxy::kMinDigitPixels, 0.5f);
    const float ink = label->color.a;

    game.RunSeconds(0.3);
    const float early = glm::dot(t.position() - born, t.up());
    EXPECT_GT(early, 0.2f * em) << "rising";
    EXPECT_EQ(label->color.a, ink) << "still fully shown";
    View()->ShowEarn(FirstHeroID(), 5);
    ASSERT_EQ(View()->earnProxyList.size(), 2u);
    auto* second = dynamic_cast<FxEarnProxy*>(*std::next(View()->earnProxyList.begin()));
    ASSERT_NE(second, first);
    // Measured from the first text's birthplace, not from where it has risen to by now, and along
    // right and up alone, so a difference in depth does not count.
    const engine::Vec3 gap = second->transform().position() - born;
    EXPECT_GT(std::hypot(glm::dot(gap, t.right()), glm::dot(gap, t.up())), 0.2f * em) << "stepped aside";

    game.RunSeconds(1.0);
    EXPECT_EQ(label->color.a, 0.f) << "faded out";
    EXPECT_NEAR(glm::dot(t.position() - born, t.up()), FxEarnProxy::kRiseEms * em, 0.01f * em);
    EXPECT_EQ(View()->earnProxyList.size(), 2u) << "the life is the pool's, not the fade's";
    // 2.3 s after the first birth and 2 s after the second, so both lives are over.
    game.RunSeconds(1.0);
    EXPECT_TRUE(View()->earnProxyList.empty());
}

// A busy board's texts fade sooner, so fewer of them are on screen at once; a calm board's stay.
TEST_F(EffectsTest, EarningTextsOfABusyBoardFadeSooner) {
    struct Case {
        std::size_t live;
        bool shownAfterHalfASecond;
    };
    // 0 and 8 live texts count as calm and are still visible at 0.5 s; 40 shorten the fade.
    for (const Case c : {Case{0, true}, Case{8, true}, Case{40, false}}) {
        SCOPED_TRACE(c.live);
        engine::GameObject* go = SpawnWorld("Particle", "CoinFlyTxt", nullptr);
        ASSERT_NE(go, nullptr);
        auto* text = go->GetComponent<FxEarnProxy>();
        CountingParent parent;
        parent.live = c.live;
        text->SetData(3, &parent);
        game.RunSeconds(0.5);
        EXPECT_EQ(go->GetComponentInChildren<engine::TextMesh>()->color.a > 0.f, c.shownAfterHalfASecond);
        game.RunSeconds(1.6);
        EXPECT_EQ(parent.calls.size(), 1u) << "back to the pool at 2 s either way";
    }
}

// A paying board lights up when a ball hits it and is back in its colour a moment later; a board
// that does not pay stays grey.
TEST_F(EffectsTest, PayingBoardFlashesWhenHitAndFadesBack) {
    Hero* hero = View()->GetHeroViewWithID(FirstHeroID());
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->mCollider, nullptr);
    const auto& boards = View()->mLayout->mJumpBoardsList;
    ASSERT_GE(boards.size(), 2u);
    JumpBoard& paying = *boards[0];
    JumpBoard& idle = *boards[1];
    paying.SetAvailable(true, false);
    // Returns the colour by value, so lit and idleColor are snapshots that later frames leave
    // alone.
    auto color = [](JumpBoard& b) {
        return b.gameObject().GetComponent<engine::MeshRenderer>()->material.color;
    };
    const glm::vec4 idleColor = color(idle);

    paying.OnTriggerEnter(*hero->mCollider);
    idle.OnTriggerEnter(*hero->mCollider);
    EXPECT_EQ(paying.flash(), 1.f);
    const glm::vec4 lit = color(paying);
    // No channel may get darker than the board's colour, and together they must gain more than
    // 0.3, so the flash is plainly visible.
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(lit[c], paying.mOnColor[c]) << "channel " << c;
    EXPECT_GT(lit.r + lit.g + lit.b, paying.mOnColor.r + paying.mOnColor.g + paying.mOnColor.b + 0.3f);
    EXPECT_EQ(idle.flash(), 0.f);
    EXPECT_EQ(color(idle), idleColor);

    game.RunSeconds(JumpBoard::kFlashSeconds + 0.1);
    EXPECT_EQ(paying.flash(), 0.f);
    // Exact equality: the fade has to land on the board's colour, not just come near it.
    EXPECT_EQ(color(paying), paying.mOnColor);
}

TEST_F(EffectsTest, FlashTextHidesAfterItsDurationAndOnlyForItsOwnType) {
    // Type and show flag of each event in order. The types appear as their enum values, 1 for
    // Intertitial and 2 for SpeedUp.
    std::vector<std::pair<int, bool>> seen;
    auto listener = Brisk::EventManager::AddListener<Brisk::LGFlashTxt>([&seen](const Brisk::LGFlashTxt& e) {
        seen.emplace_back(static_cast<int>(e.mFlashTxtType), e.mIsShow);
    });
    ASSERT_TRUE(FlashTxtMgr::HasInstance()) << "the launch creates it";
    FlashTxtMgr& flash = *FlashTxtMgr::Instance();

    flash.FlashTxt(FlashTxtTypes::SpeedUp, 1.f);
    game.RunSeconds(0.9);
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, true}}));
    game.RunSeconds(0.2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
    EXPECT_EQ(flash.mFlashTxtType, FlashTxtTypes::None);
    EXPECT_EQ(flash.mPassTime, 0.f);

    seen.clear();
    flash.FlashTxt(FlashTxtTypes::Intertitial, 5.f);
    flash.Hide(FlashTxtTypes::SpeedUp);
    EXPECT_EQ(flash.mFlashTxtType, FlashTxtTypes::Intertitial) << "another type's hide does nothing";
    flash.Hide(FlashTxtTypes::Intertitial);
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));
    // Longer than the 5 s asked for, so a timer that outlived the early hide would send a third
    // event.
    game.RunSeconds(6.0);
    EXPECT_EQ(seen.size(), 2u) << "nothing shown, nothing more to hide";
    Brisk::EventManager::RemoveListener<Brisk::LGFlashTxt>(listener);
}

TEST_F(EffectsTest, RotateProxyTurnsByItsSpeedEverySecond) {
    const engine::Vec3 speeds[] = {{0.f, 90.f, 0.f}, {200.f, 0.f, 0.f}, {30.f, -45.f, 60.f}};
    for (const engine::Vec3& speed : speeds) {
        SCOPED_TRACE(speed.x + speed.y + speed.z);
        engine::GameObject* go = engine::GameObject::Create("Spinner");
        auto* spinner = go->AddComponent<RotateProxy>();
        spinner->speed = speed;
        Frames(60);  // one second at the harness's fixed step
        // The pose after one second is a single Euler rotation by speed * 1. For the mixed case,
        // small turns multiplied frame by frame would end elsewhere.
        const engine::Quat expected = engine::math::FromEuler(speed * 1.f);
        EXPECT_LT(Angle(go->transform().localRotation(), expected), 0.5f);
        engine::GameObject::Destroy(go);
    }
}

// A pooled burst comes out of the pool where it was parked; it must fire where its spawner puts it.
TEST_F(EffectsTest, BoardBurstFiresWhereTheBoardPlacesItAndEnds) {
    JumpBoard* board = View()->mLayout->mJumpBoardsList.front();
    board->SetAvailable(true, true);
    engine::GameObject* fx = board->mUpgradeVFX;
    ASSERT_NE(fx, nullptr);
    Frames(1);
    const auto systems = fx->GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_FALSE(systems.empty());
    const engine::Vec3 at = fx->transform().position();
    // A particle can be no further from the burst than its speed times its age, plus 0.02 s and a
    // hair of tolerance. At age 0.1 s the limit is 0.12 * speed + 0.001, which particles fired
    // from a distant parking place would exceed.
    for (const engine::ParticleSystem* ps : systems) {
        ASSERT_TRUE(ps->isPlaying());
        for (const auto& p : ps->particles())
            EXPECT_LT(glm::length(p.position - at), ps->speed * (p.age + 0.02f) + 1e-3f);
    }
    game.RunSeconds(1.5);
    for (const engine::ParticleSystem* ps : systems)
        EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(fx->activeSelf()) << "the board returns it, so it stays its own until then";
}

// Effects that stay in the scene are replayed by showing them again, so they hide once spent.
TEST_F(EffectsTest, ASceneBurstHidesWhenSpentAndFiresAgainWhenShown) {
    engine::GameObject* go = engine::GameObject::Create("HitVFX");
    auto* burst = go->AddComponent<ParticleBurst>();
    burst->mHideWhenDone = true;
    // The second round is the point: a burst that hid itself must start from the beginning when
    // shown again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        go->SetActive(true);
        Frames(1);
        EXPECT_TRUE(burst->System()->isPlaying());
        game.RunSeconds(burst->System()->lifetime + 0.1);
        EXPECT_FALSE(go->activeSelf());
    }
    engine::GameObject::Destroy(go);
}

TEST_F(EffectsTest, WaterProxyReturnsItsObjectToThePoolTwoSecondsAfterSetData) {
    engine::GameObject* fx = SpawnWorld("FX", "FX_PinBorn", nullptr);
    ASSERT_NE(fx, nullptr);
    fx->AddComponent<WaterProxy>()->SetData();
    game.RunSeconds(1.9);
    EXPECT_TRUE(fx->activeSelf());
    game.RunSeconds(0.2);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(Brisk::ObjectPool::Instance().IdleCount("FX_PinBorn(Clone)"), 1u);
    EXPECT_EQ(SpawnWorld("FX", "FX_PinBorn", nullptr), fx) << "taken back out, not copied again";
}

}  // namespace Kiln::test
