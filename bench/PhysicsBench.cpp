// One fixed physics step under load: kinematic trigger heroes passing boards, and dynamic spheres
// falling onto tilted boxes next to the same scene built with Bullet alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPools.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace engine;

constexpr float kDt = Time::kFixedDeltaTime;

// Shared by all runs and not reset, so a benchmark must take the difference from its own starting
// value.
std::size_t gEvents = 0;

// Sits on boards and heroes alike, so a pair whose two sides are both notified adds two.
class EventCounter : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++gEvents; }
    void OnTriggerStay(Collider&) override { ++gEvents; }
    void OnTriggerExit(Collider&) override { ++gEvents; }
};

// The initialisers read both counters on construction, so the place where an Allocs is declared is
// where counting starts.
struct Allocs {
    std::size_t news = kiln_bench::AllocationCount();
    std::size_t bullet = kiln_bench::BulletAllocationCount();
};

void ReportAllocs(benchmark::State& state, const Allocs& start, double steps) {
    state.counters["allocs/step"] = static_cast<double>(kiln_bench::AllocationCount() - start.news) / steps;
    state.counters["bt_allocs/step"] =
        static_cast<double>(kiln_bench::BulletAllocationCount() - start.bullet) / steps;
}

// N heroes in 100 lanes (1 unit apart) run back and forth along z at 5 units/s over 100 units.
// 200 boards (2 x 2 x 0.05, each across two lanes) stand in 50 columns of 4, 25 units apart.
// Heroes of one lane run in both directions, so they also pass each other. In the crowd (second
// argument 1) they are floating trigger bodies of one trigger group, as the game's balls are.
struct TriggerRun {
    // Move keeps the position along the lane in z and copies it to the transform, which the scene
    // owns; direction is 1 or -1.
    struct Hero {
        Transform* transform;
        float z;
        float direction;
    };
    std::unique_ptr<Engine> engine;
    std::vector<Hero> heroes;

    TriggerRun(int count, bool crowd) {
        Time::Reset();
        engine = std::make_unique<Engine>();
        for (int k = 0; k < 200; ++k) {
            GameObject* board = GameObject::Create("board");
            // For k = 73, x = -49 + 2 * 23 = -3 and z = 12.5 + 25 = 37.5. The board spans x from
            // -4 to -2, over the lanes at -3.5 and -2.5.
            board->transform().SetPosition(
                {-49.f + 2.f * static_cast<float>(k % 50), 0, 12.5f + 25.f * (k / 50)});
            auto* box = board->AddComponent<BoxCollider>();
            box->size = {2, 2, 0.05f};
            box->isTrigger = true;
            board->AddComponent<EventCounter>();
        }
        // At least 1, because the start position below divides by it.
        const int perLane = std::max(1, count / 100);
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("hero");
            const int lane = i % 100, slot = i / 100;
            // Spreads a lane's heroes evenly and shifts neighbouring lanes by 0, 0.37 or 0.74 of
            // the spacing, so they do not reach the boards together. With 1000 heroes, i = 205 is
            // lane 5, slot 2: z = 100 * (2 + 0.74) / 10 = 27.4.
            const float z =
                100.f * (static_cast<float>(slot) + 0.37f * static_cast<float>(lane % 3)) / perLane;
            go->transform().SetPosition({-49.5f + static_cast<float>(lane), 0, z});
            auto* rb = go->AddComponent<Rigidbody>();
            rb->isKinematic = !crowd;
            rb->useGravity = false;
            rb->inCrowd = crowd;
            auto* sphere = go->AddComponent<SphereCollider>();
            sphere->radius = 0.2f;
            sphere->isTrigger = true;
            sphere->triggerGroup = crowd ? 1 : 0;
            go->AddComponent<EventCounter>();
            heroes.push_back({&go->transform(), z, (slot & 1) ? 1.f : -1.f});
        }
    }
    void Move() {
        for (Hero& h : heroes) {
            h.z += h.direction * 5.f * kDt;
            // The turn comes after the overshoot. A hero starting at z = 0 with direction -1 goes
            // one step below 0, turns, and is back at 0 on the next step.
            if (h.z > 100.f || h.z < 0.f) h.direction = -h.direction;
            Vec3 p = h.transform->localPosition();
            p.z = h.z;
            h.transform->SetLocalPosition(p);
        }
    }
    // Positions are written first so that the physics step works on this step's places; the
    // benchmark therefore times the transform writes as well.
    void Step() {
        Move();
        PhysicsWorld::Instance().Step(kDt);
    }
};

void BM_KinematicTriggerStep(benchmark::State& state) {
    LogCapture quiet;
    TriggerRun run(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (int i = 0; i < 300; ++i)
        run.Step();  // warm up: pair caches and our vectors reach their steady size
    const std::size_t eventsBefore = gEvents;
    const Allocs start;
    std::size_t steps = 0;
    for (auto _ : state) {
        run.Step();
        ++steps;
    }
    ReportAllocs(state, start, static_cast<double>(steps));
    // Read once after the loop: the pair count of the last step, not an average.
    state.counters["pairs"] = static_cast<double>(PhysicsWorld::Instance().PairCount());
    state.counters["events/step"] = static_cast<double>(gEvents - eventsBefore) / static_cast<double>(steps);
}
BENCHMARK(BM_KinematicTriggerStep)->ArgsProduct({{100, 1000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond);

// The dynamic scene: N spheres in a grid drop onto 10 tilted boxes; rebuilt every 150 steps so
// the measured steps mix falling, impacts and rolling like a fresh drop does.
constexpr int kSceneSteps = 150;

// Plain data from which both worlds are built, so they start from the same scene.
struct DropLayout {
    std::vector<Vec3> spheres;
    struct Box {
        Vec3 position, size, euler;
    };
    std::vector<Box> boxes;

    explicit DropLayout(int count) {
        // The smallest square grid that holds the count in four layers: 100 spheres give 5 x 5,
        // 1000 give 16 x 16 with the top layer partly filled.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count) / 4.f)));
        for (int i = 0; i < count; ++i) {
            const int layer = i / (side * side), cell = i % (side * side);
            // The 0.6 spacing exceeds the 0.5 diameter, so no spheres touch at the start. With 100
            // spheres, i = 37 is layer 1, cell 12: x = 2 * 0.6 - 1.5 = -0.3, y = 3.6, z = -0.3.
            spheres.push_back(
                {(cell % side) * 0.6f - side * 0.3f, 3.f + layer * 0.6f, (cell / side) * 0.6f - side * 0.3f});
        }
        // Two rows of five with mixed tilts; b = 7 stands at x = 0, z = 3, turned by 15 and 10
        // degrees.
        for (int b = 0; b < 10; ++b)
            boxes.push_back({{(b % 5) * 4.f - 8.f, 0.f, (b / 5) * 6.f - 3.f},
                             {4, 0.5f, 6},
                             {b % 2 ? 15.f : -15.f, 0, b % 3 ? 10.f : -10.f}});
        // An eleventh, level box whose top is at y = -2.5 catches what rolls off the tilted ones.
        boxes.push_back({{0, -3, 0}, {60, 1, 60}, {0, 0, 0}});
    }
};

struct OurDrop {
    std::unique_ptr<Engine> engine;
    explicit OurDrop(const DropLayout& layout) {
        Time::Reset();
        engine = std::make_unique<Engine>();
        for (const auto& b : layout.boxes) {
            GameObject* go = GameObject::Create("box");
            go->transform().SetPosition(b.position);
            go->transform().SetEulerAngles(b.euler);
            go->AddComponent<BoxCollider>()->size = b.size;
        }
        for (const Vec3& p : layout.spheres) {
            GameObject* go = GameObject::Create("ball");
            go->transform().SetPosition(p);
            go->AddComponent<Rigidbody>();
            go->AddComponent<SphereCollider>()->radius = 0.25f;
        }
    }
    void Step() { PhysicsWorld::Instance().Step(kDt); }
};

// Member order matters: the dispatcher points to config, and the world points to the four members
// before it, so they must be built earlier and destroyed later than it.
struct RawDrop {
    btDefaultCollisionConfiguration config{BulletPoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btSphereShape sphere{0.25f};
    std::vector<std::unique_ptr<btBoxShape>> boxShapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    // The same Bullet settings as our world, so the ratio shows the layer's own cost.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;

    explicit RawDrop(const DropLayout& layout) {
        world.setGravity(btVector3(0, -9.81f, 0));
        broadphase.m_deferedcollide = true;
        // The algorithm expects the sphere first; this flag tells it that the pair arrives as box,
        // then sphere.
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        for (const auto& b : layout.boxes) {
            // Bullet takes half extents while the layout holds full sizes: 4 x 0.5 x 6 becomes 2 x
            // 0.25 x 3.
            boxShapes.push_back(std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f));
            const Quat q = math::FromEuler(b.euler);
            // Zero mass makes the body static, matching our boxes, which have no Rigidbody.
            Add(0.f, boxShapes.back().get(),
                btTransform(btQuaternion(q.x, q.y, q.z, q.w),
                            btVector3(b.position.x, b.position.y, b.position.z)));
        }
        btVector3 inertia(0, 0, 0);
        // All spheres share one shape and mass 1, so one inertia serves them all.
        sphere.calculateLocalInertia(1.f, inertia);
        for (const Vec3& p : layout.spheres)
            Add(1.f, &sphere, btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)), inertia);
    }
    // Members die in reverse order, bodies before the world, so the world must let go of its raw
    // pointers first.
    ~RawDrop() {
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
    }
    // The vector owns the body and the world only refers to it; the unique_ptr keeps its address
    // fixed when the vector grows.
    void Add(float mass, btCollisionShape* shape, const btTransform& pose, btVector3 inertia = {0, 0, 0}) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        info.m_friction = 0.6f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
    }
    // With no substeps allowed, Bullet advances once by exactly kDt instead of saving up time.
    void Step() { world.stepSimulation(kDt, 0, kDt); }
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Times our step (the reported time) and the raw Bullet step of the same scene, interleaved.
void BM_DynamicDropStep(benchmark::State& state) {
    LogCapture quiet;
    const DropLayout layout(static_cast<int>(state.range(0)));
    std::unique_ptr<OurDrop> ours;
    std::unique_ptr<RawDrop> raw;
    // Starts at the limit so that the first iteration builds both scenes.
    int age = kSceneSteps;
    double ourTotal = 0, rawTotal = 0;
    std::size_t ourAllocs = 0, steps = 0;
    for (auto _ : state) {
        if (age == kSceneSteps) {
            raw.reset();
            ours.reset();  // one engine at a time: they share the physics world
            // Building is outside the clock readings and allocation counts, so a rebuild does not
            // show in the results.
            ours = std::make_unique<OurDrop>(layout);
            raw = std::make_unique<RawDrop>(layout);
            age = 0;
        }
        ++age;
        const std::size_t news = kiln_bench::AllocationCount();
        auto t0 = std::chrono::steady_clock::now();
        ours->Step();
        // The clock is read before the allocation counter, and the raw step comes after both, so
        // neither enters our figures.
        const double ourSeconds = Seconds(t0);
        ourAllocs += kiln_bench::AllocationCount() - news;
        t0 = std::chrono::steady_clock::now();
        raw->Step();
        rawTotal += Seconds(t0);
        ourTotal += ourSeconds;
        ++steps;
        state.SetIterationTime(ourSeconds);
    }
    ours.reset();
    state.counters["raw_ms"] = rawTotal * 1e3 / static_cast<double>(steps);
    // A ratio of total times, so long steps weigh more than short ones.
    state.counters["our/raw"] = ourTotal / rawTotal;
    state.counters["allocs/step"] = static_cast<double>(ourAllocs) / static_cast<double>(steps);
}
// Manual time makes the value given to SetIterationTime the reported one; the three seconds are
// counted in it, and raw steps and rebuilds come on top.
BENCHMARK(BM_DynamicDropStep)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace
