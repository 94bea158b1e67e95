/*
 * Takes eight heroes from the start of a spline down to a floor in full engine frames and checks
 * the callbacks they cause. DemoHero turns each hero from a trigger carried by a SplineFollower
 * into a solid falling body, then back into a trigger once it touches the floor. JumpBoard counts
 * the same crossings from the board's side. Both write to one DemoCounts through raw pointers,
 * which must be set before the first frame, and the totals are compared after a fixed run time.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/path/Spline.h"
#include "engine/path/SplineFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Headless demo: heroes ride a spline past thin jump boards, leave the path with an
// impulse along their heading, drop onto a floor tagged "Ground" and stop there.
struct DemoCounts {
    // An entry appears at a hero's first board hit, so a hero that hits none is missing here
    // rather than present with 0.
    std::map<std::string, int> boardHitsByHero;
    int boardPresses = 0;
    int landings = 0;
    int heroContacts = 0;
};

class JumpBoard : public Component {
public:
    DemoCounts* counts = nullptr;
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().CompareTag("Hero")) ++counts->boardPresses;
    }
};

// Rides a spline follower; at the path's end it leaves the path and drops under physics.
class DemoHero : public Component {
public:
    DemoCounts* counts = nullptr;
    SplineFollower* follower = nullptr;
    Spline* path = nullptr;
    float speed = 4.f;
    float delay = 0.f;  // seconds before it starts
    bool UpdatesEarly() const override { return true; }

    void Update() override {
        if (mDone) return;
        mClock += Time::DeltaTime();
        // Both waiting and riding heroes end up here; only one whose delay is over and whose
        // follower has no spline gets past. Hero 2, with a delay of 0.6, is put on the path in the
        // first frame that brings its clock to 0.6.
        if (mClock < delay || follower->spline()) {
            if (follower->position() >= 1.f) LeavePath();
            return;
        }
        follower->SetSpline(path);
        follower->SetSpeed(speed);
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().CompareTag("CheckPoint")) ++counts->boardHitsByHero[gameObject().name];
    }
    void OnTriggerStay(Collider& other) override {
        if (other.gameObject().CompareTag("Hero")) ++counts->heroContacts;
    }
    void OnCollisionEnter(const Collision& collision) override {
        if (!collision.gameObject().CompareTag("Ground")) return;
        ++counts->landings;
        auto* rb = gameObject().GetComponent<Rigidbody>();
        // As a trigger the hero is no longer held up by the floor, so its speed and gravity must
        // go as well or it would sink through. It also stops blocking heroes that land later.
        rb->SetVelocity(Vec3(0.f));
        rb->useGravity = false;
        gameObject().GetComponent<Collider>()->isTrigger = true;
    }

private:
    void LeavePath() {
        // Without this flag the next Update would find the follower without a spline and put the
        // hero back on the path.
        mDone = true;
        follower->SetSpline(nullptr);
        auto* rb = gameObject().GetComponent<Rigidbody>();
        rb->useGravity = true;
        gameObject().GetComponent<Collider>()->isTrigger = false;
        rb->AddForce(transform().forward() * 2.f, ForceMode::Impulse);
    }

    float mClock = 0.f;
    bool mDone = false;
};

TEST(PhysicsDemo, HeroesRunPastBoardsAndLandOnTheGround) {
    Time::Reset();
    Engine engine;
    DemoCounts counts;
    const std::vector<Vec3> points{{0, 10, 0}, {0, 10, 8}, {6, 8, 8}, {6, 6, 0}};
    auto* path = GameObject::Create("stairs")->AddComponent<Spline>();
    path->SetPoints(points);
    const Vec3 boardSpots[] = {{0, 10, 2}, {0, 10, 5}, {3, 9, 8}, {6, 7, 4}};
    for (const Vec3& spot : boardSpots) {
        GameObject* board = GameObject::Create("board");
        board->tag = "CheckPoint";
        board->transform().SetPosition(spot);
        // The box is thin along its local z, so the board at z = 8, where the path runs along x,
        // is turned to face that way.
        board->transform().SetRotation(math::LookRotation(spot.z == 8 ? Vec3(1, 0, 0) : Vec3(0, 0, 1)));
        auto* box = board->AddComponent<BoxCollider>();
        box->size = {2, 2, 0.05f};
        box->isTrigger = true;
        board->AddComponent<JumpBoard>()->counts = &counts;
    }
    GameObject* floor = GameObject::Create("floor");
    floor->tag = "Ground";
    floor->transform().SetPosition({6, 0, -3});
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};

    const int heroCount = 8;
    for (int i = 0; i < heroCount; ++i) {
        GameObject* hero = GameObject::Create("hero" + std::to_string(i));
        hero->tag = "Hero";
        // All heroes wait at the same point, so their triggers already overlap before the first
        // one leaves.
        hero->transform().SetPosition(points[0]);
        auto* rb = hero->AddComponent<Rigidbody>();
        rb->useGravity = false;
        auto* sphere = hero->AddComponent<SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        auto* follower = hero->AddComponent<SplineFollower>();
        auto* h = hero->AddComponent<DemoHero>();
        h->counts = &counts;
        h->follower = follower;
        h->path = path;
        h->delay = 0.3f * static_cast<float>(i);
        h->speed = i == heroCount - 1 ? 40.f : 4.f + static_cast<float>(i);  // the last one is very fast
    }

    engine.RunFor(12.0, 1.f / 60.f);

    std::printf("[demo] %d heroes, %zu boards: %d board presses, %d landings, %d hero-hero stays\n",
                heroCount, std::size(boardSpots), counts.boardPresses, counts.landings, counts.heroContacts);
    // Eight heroes and four boards make 32 presses. The check per hero below catches a missed
    // board that a double hit elsewhere would hide in this sum.
    EXPECT_EQ(counts.boardPresses, heroCount * static_cast<int>(std::size(boardSpots)));
    EXPECT_EQ(counts.landings, heroCount);
    ASSERT_EQ(counts.boardHitsByHero.size(), static_cast<std::size_t>(heroCount));
    for (const auto& [hero, hits] : counts.boardHitsByHero)
        EXPECT_EQ(hits, static_cast<int>(std::size(boardSpots))) << hero;
    EXPECT_GT(counts.heroContacts, 0);
}

}  // namespace
}  // namespace engine
