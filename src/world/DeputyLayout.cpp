#include "world/DeputyLayout.h"

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Random.h"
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
    if (mHeroBornPos) {
        const std::vector<engine::Transform*> balls = mHeroBornPos->children();
        for (engine::Transform* ball : balls)
            if (Hero* hero = ball->gameObject().GetComponent<Hero>()) hero->ClearData();
    }
    mBaseFactory = nullptr;
    RecycleWorld(&gameObject());
}

}  // namespace Kiln
