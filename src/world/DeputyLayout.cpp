#include "world/DeputyLayout.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "framework/util/Util.h"
#include "world/Hero.h"
#include "world/WorldRes.h"

namespace Kiln {

void DeputyLayout::LoadFields(const engine::FieldReader& fields) {
    if (engine::GameObject* born = fields.Object("mHeroBornPos")) mHeroBornPos = &born->transform();
    if (fields.Has("mDoorAni")) mDoorAni = fields.ComponentRef<engine::Animation>("mDoorAni");
    mOpenAniName = fields.String("mOpenAniName", mOpenAniName);
    mCloseAniName = fields.String("mCloseAniName", mCloseAniName);
    mGround = fields.Object("mGround");
    if (engine::GameObject* area = fields.Object("mBuffArea")) mBuffArea = &area->transform();
}

// The open clip starts from the closed pose, so its first frame shuts the door.
void DeputyLayout::SetData(Factory* factory) {
    mBaseFactory = factory;
    Brisk::Util::SeekPos(mDoorAni, mOpenAniName, 0.f);
    ResetBuffArea();
}

// Draws through the game's random stream, so a seeded run places the zones the same way.
void DeputyLayout::ResetBuffArea() {
    if (!mBuffArea) return;
    const std::vector<engine::Transform*> zones = mBuffArea->children();
    std::vector<float> xs;
    for (const engine::Transform* zone : zones)
        xs.push_back(zone->localPosition().x);
    for (engine::Transform* zone : zones) {
        const int pick = engine::Random::Range(0, static_cast<int>(xs.size()));
        engine::Vec3 pos = zone->localPosition();
        pos.x = xs[static_cast<std::size_t>(pick)];
        xs.erase(xs.begin() + pick);
        zone->SetLocalPosition(pos);
    }
}

void DeputyLayout::SwitchDoorState(bool isOpen) {
    if (mDoorAni) mDoorAni->Play(isOpen ? mOpenAniName : mCloseAniName);
}

void DeputyLayout::SwitchGroundState(bool isEnable) {
    if (mGround) mGround->SetActive(isEnable);
}

// Balls paid in the last round may still be falling: they would come back with a reused area.
void DeputyLayout::ClearData() {
    ClearBalls(false);
    mBaseFactory = nullptr;
    RecycleWorld(&gameObject());
}

void DeputyLayout::ClearSettledBalls() {
    ClearBalls(true);
}

// A ball of a round in play keeps its model; a paid one has let go of it.
void DeputyLayout::ClearBalls(bool onlyPaid) {
    if (!mHeroBornPos) return;
    const std::vector<engine::Transform*> balls = mHeroBornPos->children();
    for (engine::Transform* ball : balls) {
        Hero* hero = ball->gameObject().GetComponent<Hero>();
        if (hero && (!onlyPaid || (hero->gameObject().activeSelf() && !hero->mHeroInfo))) hero->ClearData();
    }
}

int DeputyLayout::ZoneMultiplier(std::string_view tag) {
    if (tag.size() != 5 || tag.substr(0, 4) != "Buff") return -1;
    const char digit = tag[4];
    return digit >= '0' && digit <= '4' ? digit - '0' : -1;
}

engine::Vec3 DeputyLayout::ZoneCenter(int mul) const {
    for (int i = 0; mBuffArea && i < mBuffArea->childCount(); ++i)
        if (ZoneMultiplier(mBuffArea->GetChild(i)->gameObject().tag) == mul)
            return mBuffArea->GetChild(i)->position();
    return transform().position();
}

// A ball that lands on a divider touches both zones and rolls into one of them without entering
// it again, so the zone is read from where the ball rests, not from the last one it touched.
int DeputyLayout::MultiplierAt(const engine::Vec3& pos) const {
    if (!mBuffArea) return -1;
    constexpr float kBallRadius = 0.5f;
    int best = -1;
    float bestDistance = 0.f;
    for (const engine::Transform* zone : mBuffArea->children()) {
        const auto* box = zone->gameObject().GetComponent<engine::Collider>();
        const int mul = ZoneMultiplier(zone->gameObject().tag);
        if (!box || mul < 0) continue;
        const engine::Bounds b = box->bounds();
        const float dx = std::abs(pos.x - b.center.x);
        if (std::abs(pos.y - b.center.y) > b.extents.y || dx > b.extents.x + kBallRadius) continue;
        if (best < 0 || dx < bestDistance) {
            best = mul;
            bestDistance = dx;
        }
    }
    return best;
}

}  // namespace Kiln
