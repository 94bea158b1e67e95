#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::vector<std::string> gEvents;

class Recorder : public Component {
public:
    std::string label = "r";
    void Awake() override { gEvents.push_back(label + ".Awake"); }
    void OnEnable() override { gEvents.push_back(label + ".OnEnable"); }
    void Start() override { gEvents.push_back(label + ".Start"); }
    void Update() override { gEvents.push_back(label + ".Update"); }
    void OnDisable() override { gEvents.push_back(label + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(label + ".OnDestroy"); }
};

// Spawns a Recorder from its own Update and waits for the end of that same frame.
class Spawner : public Component {
public:
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject::Create("spawned")->AddComponent<Recorder>();
        StartRoutine(AtEnd());
    }
    Routine AtEnd() {
        co_await EndOfFrame{};
        gEvents.push_back("end of frame " + std::to_string(Time::FrameCount()));
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        gEvents.clear();
        engine = std::make_unique<Engine>();
    }
    void TearDown() override {
        engine.reset();
        gEvents.clear();
    }
    using Events = std::vector<std::string>;
    /// Two objects idle for two frames, back in the opposite order; then one frame recorded alone.
    void IdleAndBackReversed(GameObject& first, GameObject& second) {
        first.SetActive(false);
        second.SetActive(false);
        engine->RunFrames(2, 0.1f);
        second.SetActive(true);
        first.SetActive(true);
        gEvents.clear();
        engine->RunFrame(0.1f);
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossActivation) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    EXPECT_EQ(gEvents, (Events{"r.Awake", "r.OnEnable"}));
    engine->RunFrame(0.1f);
    engine->RunFrame(0.1f);
    r->gameObject().SetActive(false);
    engine->RunFrame(0.1f);
    r->gameObject().SetActive(true);
    engine->RunFrame(0.1f);
    GameObject::Destroy(&r->gameObject());
    EXPECT_EQ(gEvents, (Events{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update", "r.OnDisable",
                               "r.OnEnable", "r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeRunsInsideAnInactiveParentButEnableWaits) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* r = GameObject::Create("child", &parent->transform())->AddComponent<Recorder>();
    engine->RunFrame(0.1f);
    EXPECT_EQ(gEvents, (Events{"r.Awake"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
    parent->SetActive(true);
    engine->RunFrame(0.1f);
    EXPECT_EQ(gEvents, (Events{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, CreationBatchDefersAwakeUntilTheTreeIsBuilt) {
    {
        Scene::CreationBatch batch(engine->scene());
        GameObject* root = GameObject::Create("root");
        root->AddComponent<Recorder>()->label = "root";
        GameObject::Create("leaf", &root->transform())->AddComponent<Recorder>()->label = "leaf";
        EXPECT_TRUE(gEvents.empty());
    }
    EXPECT_EQ(gEvents, (Events{"root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextFrameAndEndOfFrameIsThisFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    engine->RunFrame(0.1f);
    EXPECT_EQ(gEvents, (Events{"r.Awake", "r.OnEnable", "end of frame 1"}));
    engine->RunFrame(0.1f);
    EXPECT_EQ(gEvents, (Events{"r.Awake", "r.OnEnable", "end of frame 1", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyedObjectsStayReadableUntilTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>();
    GameObject::Destroy(parent);
    GameObject::Destroy(parent);  // a second destroy is harmless
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(child->name, "child");
    EXPECT_EQ(engine->scene().roots().size(), 0u);
    EXPECT_EQ(engine->scene().ObjectCount(), 0u);
    engine->RunFrame(0.1f);
    EXPECT_EQ(engine->scene().FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
    GameObject* go = GameObject::Create("later");
    GameObject::Destroy(go, 0.25f);
    engine->RunFrames(2, 0.1f);
    EXPECT_FALSE(go->IsDestroyed());
    engine->RunFrame(0.1f);
    EXPECT_EQ(engine->scene().FindRoot("later"), nullptr);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    r->gameObject().SetActive(false);
    EXPECT_EQ(engine->scene().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(engine->scene().FindObjectOfType<Recorder>(true), r);
    EXPECT_EQ(r->gameObject().GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(r->gameObject().GetComponentInChildren<Recorder>(true), r);
}

TEST_F(LifecycleTest, RemovingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    GameObject::Destroy(r);
    GameObject::Destroy(&go->transform());  // refused
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(gEvents, (Events{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(go->IsDestroyed());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class TickRecorder : public Component {
public:
    std::string label;
    void Update() override { gEvents.push_back(label + ".Update"); }
    void LateUpdate() override { gEvents.push_back(label + ".Late"); }
};

class EarlyRecorder : public TickRecorder {
public:
    bool UpdatesEarly() const override { return true; }
};

// Early components update before the others, each group in creation order; LateUpdate runs in
// creation order over all of them. Both hold for components that went idle and came back.
TEST_F(LifecycleTest, EarlyComponentsUpdateBeforeOthers) {
    std::vector<TickRecorder*> r;
    auto add = [&r](TickRecorder* c, const char* label) {
        c->label = label;
        r.push_back(c);
    };
    add(GameObject::Create("n1")->AddComponent<TickRecorder>(), "n1");
    add(GameObject::Create("e1")->AddComponent<EarlyRecorder>(), "e1");
    add(GameObject::Create("n2")->AddComponent<TickRecorder>(), "n2");
    add(GameObject::Create("e2")->AddComponent<EarlyRecorder>(), "e2");
    const Events frame{"e1.Update", "e2.Update", "n1.Update", "n2.Update",
                       "n1.Late",   "e1.Late",   "n2.Late",   "e2.Late"};
    engine->RunFrame(0.1f);
    gEvents.clear();
    engine->RunFrame(0.1f);
    EXPECT_EQ(gEvents, frame);
    IdleAndBackReversed(r[2]->gameObject(), r[1]->gameObject());
    EXPECT_EQ(gEvents, frame) << "back from idle";
}

// Objects that sat idle for frames, brought back in the opposite order, update in creation order.
TEST_F(LifecycleTest, ComponentsBackFromIdleUpdateInCreationOrder) {
    std::vector<Recorder*> r;
    for (const char* label : {"a", "b", "c"}) {
        r.push_back(GameObject::Create(label)->AddComponent<Recorder>());
        r.back()->label = label;
    }
    engine->RunFrame(0.1f);
    IdleAndBackReversed(r[0]->gameObject(), r[1]->gameObject());
    EXPECT_EQ(gEvents, (Events{"a.Update", "b.Update", "c.Update"}));
}

class LateRecorder : public Component {
public:
    void LateUpdate() override { gEvents.push_back("late"); }
};

// A component with only a LateUpdate keeps it, one with no hook at all is simply passed over.
TEST_F(LifecycleTest, LateUpdateAloneKeepsRunning) {
    GameObject::Create("plain")->AddComponent<Component>();
    GameObject::Create("late")->AddComponent<LateRecorder>();
    engine->RunFrames(3, 0.1f);
    EXPECT_EQ(gEvents, (Events{"late", "late", "late"}));
}

// Switches another object off (or on) once, from its Update.
class Switcher : public TickRecorder {
public:
    GameObject* target = nullptr;
    bool on = false;
    void Update() override {
        TickRecorder::Update();
        if (target) target->SetActive(on);
        target = nullptr;
    }
};

// Off by an earlier component's Update and on again by a later one's, within one frame: the
// component misses only its Update of that frame, keeps its LateUpdate, and updates in its
// place from the next frame on.
TEST_F(LifecycleTest, OffAndOnWithinAFrameMissesOnlyThatUpdate) {
    auto* off = GameObject::Create("off")->AddComponent<Switcher>();
    auto* x = GameObject::Create("x")->AddComponent<TickRecorder>();
    auto* on = GameObject::Create("on")->AddComponent<Switcher>();
    off->label = "off";
    x->label = "x";
    on->label = "on";
    engine->RunFrame(0.1f);
    off->target = &x->gameObject();
    on->target = &x->gameObject();
    on->on = true;
    gEvents.clear();
    engine->RunFrames(2, 0.1f);
    EXPECT_EQ(gEvents, (Events{"off.Update", "on.Update", "off.Late", "x.Late", "on.Late",  //
                               "off.Update", "x.Update", "on.Update", "off.Late", "x.Late", "on.Late"}));
}

// Destroys an object with an Update at the end of the frame, when every walk of that frame is over.
class LateDestroyer : public Component {
public:
    GameObject* victim = nullptr;
    void Start() override { StartRoutine(AtEnd()); }
    Routine AtEnd() {
        co_await EndOfFrame{};
        GameObject::Destroy(victim);
    }
};

TEST_F(LifecycleTest, ObjectDestroyedAtTheEndOfAFrameIsNotVisitedAgain) {
    auto* victim = GameObject::Create("v")->AddComponent<Recorder>();
    victim->label = "v";
    GameObject::Create("d")->AddComponent<LateDestroyer>()->victim = &victim->gameObject();
    engine->RunFrames(3, 0.1f);
    EXPECT_EQ(gEvents,
              (Events{"r.Awake", "r.OnEnable", "v.Start", "v.Update", "v.OnDisable", "v.OnDestroy"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Records, from its OnDisable and OnEnable, whether a grandchild counts as active.
class HierarchyWatcher : public Component {
public:
    const GameObject* watched = nullptr;
    std::vector<bool>* seen = nullptr;
    void OnEnable() override { Record(); }
    void OnDisable() override { Record(); }

private:
    void Record() {
        if (seen) seen->push_back(watched->activeInHierarchy());
    }
};

// Switching an object, or moving it under an inactive parent and back, changes what its whole
// subtree reports, and the hooks that run on the way already see the new state below them.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsSwitchesAndMovesBeforeHooksRun) {
    GameObject* root = GameObject::Create("root");
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* child = GameObject::Create("child", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &child->transform());
    std::vector<bool> seen;
    auto* watcher = child->AddComponent<HierarchyWatcher>();
    watcher->watched = leaf;
    watcher->seen = &seen;

    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    child->transform().SetParent(&off->transform());
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    child->transform().SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    watcher->seen = nullptr;  // the scene outlives this test's locals
}

}  // namespace
}  // namespace engine
