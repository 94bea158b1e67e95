/*
 * Exercises the path from a template file to live objects: Instantiate copies the node tree, gives
 * components their authored values through a FieldReader, and then wakes them. A small recording
 * component keeps the values it received and what it could find while waking, and the tests
 * compare those records with the data under KILN_TEST_DATA_DIR. The later tests skip templates and
 * feed FieldReader hand-built JSON, counting logged errors to tell a rejected value from an absent
 * one. The type must be registered and the data root set before a template that names the
 * component is instantiated, which the first fixture does ahead of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogType;
using engine::Vec3;

/// Records what it was given and what it saw when it woke.
class Probe : public engine::Component {
public:
    // The speed and count fallbacks differ from the members' initial 0, so a test can tell a
    // component that was loaded without the field (-1) from one that was not loaded at all (0).
    // The field "target" is read twice, once as the object and once as the Probe sitting on that
    // object.
    void LoadFields(const engine::FieldReader& f) override {
        speed = f.Float("speed", -1.f);
        count = f.Int("count", -1);
        flag = f.Bool("flag");
        label = f.String("label", "none");
        offset = f.Vec3("offset");
        tint = f.Color("tint");
        target = f.Object("target");
        self = f.Object("self");
        targetProbe = f.ComponentRef<Probe>("target");
    }
    void Awake() override {
        // The search starts at the root of the tree, not at this object, so a nested probe looks
        // for the same two nodes as the top one. If Awake ran while the tree was still being
        // built, a lookup would give null and the flag would stay false.
        const engine::Transform* root = transform().root();
        awakeSawQueue = root->Find("Points/Queue") != nullptr;
        awakeSawHidden = root->Find("Hidden") != nullptr;
        // Keeps the label as it stood at this moment. Had Awake run before LoadFields, this copy
        // would be empty and would differ from the final label.
        awakeSawLabel = label;
        sAwakeOrder.push_back(label);
    }
    // A count rather than a flag, so that a second, unwanted enable would show up as 2.
    void OnEnable() override { ++enables; }

    float speed = 0.f;
    int count = 0;
    bool flag = false;
    std::string label;
    Vec3 offset{0.f};
    glm::vec4 tint{0.f};
    GameObject* target = nullptr;
    GameObject* self = nullptr;
    Probe* targetProbe = nullptr;
    bool awakeSawQueue = false;
    bool awakeSawHidden = false;
    std::string awakeSawLabel;
    int enables = 0;
    // Shared by the probes of the whole process and therefore carried over from one test to the
    // next; SetUp has to empty it.
    static inline std::vector<std::string> sAwakeOrder;
};

class InstantiateTest : public ::testing::Test {
protected:
    // The data root and the component registry are reached through static calls, not through
    // mEngine, so they are set here for each test instead of relying on what ran before.
    void SetUp() override {
        engine::Resources::SetRoot(KILN_TEST_DATA_DIR);
        engine::ComponentRegistry::Register<Probe>("Probe");
        Probe::sAwakeOrder.clear();
    }
    // Returns a reference to the template that Resources keeps, so callers must not free it. The
    // check is an EXPECT because the ASSERT macros return without a value and so cannot be used in
    // a function with a result.
    static const engine::Template& Load(const char* path) {
        const engine::Template* t = engine::Resources::LoadTemplate(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
    // GoogleTest builds a new fixture object per test, so each test starts with a fresh engine. It
    // is constructed before SetUp runs and destroyed after the test body ends.
    engine::Engine mEngine;
};

TEST_F(InstantiateTest, CopiesObjectsTransformsAndAuthoredFields) {
    GameObject* rig = engine::Instantiate(&Load("Test/Rig"));
    ASSERT_NE(rig, nullptr);
    // The copy's name gains a "(Clone)" suffix, while tag and layer come over unchanged.
    EXPECT_EQ(rig->name, "Rig(Clone)");
    EXPECT_EQ(rig->tag, "Player");
    EXPECT_EQ(rig->layer, 3);
    EXPECT_EQ(rig->transform().localPosition(), Vec3(1.f, 2.f, 3.f));
    // The angle is compared with a tolerance, whereas position and scale are expected to arrive
    // exactly.
    EXPECT_NEAR(rig->transform().localEulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(rig->transform().localScale(), Vec3(2.f));
    ASSERT_EQ(rig->transform().childCount(), 2);
    EXPECT_EQ(rig->transform().Find("Points")->localPosition(), Vec3(0.f, 1.f, 0.f));

    Probe* probe = rig->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->count, 7);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->label, "hello");
    EXPECT_EQ(probe->offset, Vec3(4.f, 5.f, 6.f));
    // The expected green is an 8-bit channel scaled to the range 0 to 1: 128 / 255 is about 0.502.
    EXPECT_NEAR(probe->tint.g, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(probe->tint.a, 0.f);

    // This probe leaves speed out of its template data, so the -1 expected below is the fallback
    // passed in LoadFields and not the member's initial 0.
    Probe* queue = rig->transform().Find("Points/Queue")->gameObject().GetComponent<Probe>();
    ASSERT_NE(queue, nullptr);
    EXPECT_FLOAT_EQ(queue->speed, -1.f);  // unset fields keep the fallback
    EXPECT_EQ(queue->label, "queue");
}

// Two copies are made from one template, and the references in each must lead to that copy's own
// nodes, not to the other copy's.
TEST_F(InstantiateTest, ReferencesPointIntoEachCopy) {
    const engine::Template& source = Load("Test/Rig");
    GameObject* first = engine::Instantiate(&source);
    GameObject* second = engine::Instantiate(&source);
    for (GameObject* copy : {first, second}) {
        Probe* probe = copy->GetComponent<Probe>();
        GameObject* queue = &copy->transform().Find("Points/Queue")->gameObject();
        EXPECT_EQ(probe->target, queue);
        EXPECT_EQ(probe->targetProbe, queue->GetComponent<Probe>());
        EXPECT_EQ(probe->self, copy);
    }
    // Catches what the loop would let through: if both calls returned the same object, the checks
    // inside the loop would still pass.
    EXPECT_NE(first->GetComponent<Probe>()->target, second->GetComponent<Probe>()->target);
}

TEST_F(InstantiateTest, AwakeRunsOnceTheWholeTreeAndItsFieldsExist) {
    GameObject* rig = engine::Instantiate(&Load("Test/Rig"));
    // Depth-first creation order, the inactive child included.
    EXPECT_EQ(Probe::sAwakeOrder, (std::vector<std::string>{"hello", "queue", "hidden"}));
    for (Probe* p : rig->GetComponentsInChildren<Probe>(true)) {
        SCOPED_TRACE(p->label);
        EXPECT_TRUE(p->awakeSawQueue);
        EXPECT_TRUE(p->awakeSawHidden);
        EXPECT_EQ(p->awakeSawLabel, p->label);
    }
    // Waking and enabling are separate steps. The hidden probe appears in the awake order above,
    // yet its enable count stays 0, while the active root was enabled exactly once.
    Probe* hidden = rig->transform().Find("Hidden")->gameObject().GetComponent<Probe>();
    EXPECT_FALSE(hidden->gameObject().activeSelf());
    EXPECT_EQ(hidden->enables, 0);
    EXPECT_EQ(rig->GetComponent<Probe>()->enables, 1);
}

TEST_F(InstantiateTest, InactiveTemplateIsAwokenButNotEnabled) {
    GameObject* sleeper = engine::Instantiate(&Load("Test/Sleeper"));
    EXPECT_FALSE(sleeper->activeSelf());
    ASSERT_EQ(Probe::sAwakeOrder.size(), 1u);
    EXPECT_EQ(sleeper->GetComponent<Probe>()->enables, 0);
    // The first activation delivers the OnEnable that was held back during Instantiate, taking the
    // count from 0 to 1.
    sleeper->SetActive(true);
    EXPECT_EQ(sleeper->GetComponent<Probe>()->enables, 1);
}

// The holder sits at x = 10 so that local and world positions differ. By default the authored (1,
// 2, 3) is taken as local, which puts the copy at world (11, 2, 3). With the extra true it is
// taken as world, so the local position has to become (-9, 2, 3).
TEST_F(InstantiateTest, ParentAndWorldPositionStays) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetLocalPosition(Vec3(10.f, 0.f, 0.f));
    const engine::Template& source = Load("Test/Rig");

    GameObject* local = engine::Instantiate(&source, &holder->transform());
    EXPECT_EQ(local->transform().parent(), &holder->transform());
    EXPECT_EQ(local->transform().localPosition(), Vec3(1.f, 2.f, 3.f));

    GameObject* world = engine::Instantiate(&source, &holder->transform(), true);
    EXPECT_EQ(world->transform().parent(), &holder->transform());
    EXPECT_EQ(world->transform().position(), Vec3(1.f, 2.f, 3.f));
}

TEST_F(InstantiateTest, UnknownComponentTypeIsSkippedAndReportedOnce) {
    const engine::Template& source = Load("Test/Unknown");
    // The capture starts after the template has been loaded, so the count below covers just the
    // two instantiations. One error for two copies shows that the report is not repeated per copy.
    LogCapture log;
    GameObject* first = engine::Instantiate(&source);
    GameObject* second = engine::Instantiate(&source);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "NoSuchComponent"));
    for (GameObject* copy : {first, second}) {
        EXPECT_EQ(copy->components().size(), 2u);  // the Transform and the known Probe
        EXPECT_EQ(copy->GetComponent<Probe>()->label, "kept");
    }
}

TEST_F(InstantiateTest, MissingTemplateLogsAndGivesNull) {
    LogCapture log;
    // Counted before the failing call, so that the comparison at the end shows no half-made object
    // was left in the scene.
    const std::size_t objects = mEngine.scene().ObjectCount();
    EXPECT_EQ(engine::Instantiate(nullptr), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(mEngine.scene().ObjectCount(), objects);
}

// Sets neither a data root nor a registration: the fields are built in code, and where a Probe is
// needed it is added directly by its type.
class FieldReaderTest : public ::testing::Test {
protected:
    engine::Engine mEngine;
};

// Each field holds a value of the wrong kind or a reference that cannot be followed. A reader must
// then return the caller's fallback, or null for references, and log the reason.
TEST_F(FieldReaderTest, WrongKindsGiveTheFallbackAndAnError) {
    Json::Value fields;
    fields["text"] = "abc";
    fields["number"] = 1.5;
    fields["list"].append(1);
    // Five digits after the hash are not accepted as a colour.
    fields["badColor"] = "#12345";
    // Without the leading "@" this is plain text, not a reference, even though it looks like a
    // path to a node.
    fields["notRef"] = "Points/Queue";
    fields["lost"] = "@Nowhere";
    fields["self"] = "@";
    GameObject* root = GameObject::Create("Root");
    const engine::FieldReader reader(fields, root, "Probe in Test");

    LogCapture log;
    EXPECT_EQ(reader.Float("text", 3.f), 3.f);
    // 1.5 is refused and not cut down to 1, so the result is the fallback 4.
    EXPECT_EQ(reader.Int("number", 4), 4);
    EXPECT_EQ(reader.Bool("number", true), true);
    EXPECT_EQ(reader.String("number", "x"), "x");
    EXPECT_EQ(reader.Vec3("list", Vec3(9.f)), Vec3(9.f));
    EXPECT_EQ(reader.Color("badColor", glm::vec4(0.5f)), glm::vec4(0.5f));
    EXPECT_EQ(reader.Object("notRef"), nullptr);
    EXPECT_EQ(reader.Object("lost"), nullptr);
    // "@" does resolve, to the object the reader was made for. The read fails one step later
    // because that object carries no Probe, hence the different message checked below.
    EXPECT_EQ(reader.ComponentRef<Probe>("self"), nullptr);
    // One error for each of the nine reads above.
    EXPECT_EQ(log.Count(LogType::Error), 9);
    EXPECT_TRUE(log.Contains(LogType::Error, "'lost' of Probe in Test points at missing '@Nowhere'"));
    EXPECT_TRUE(log.Contains(LogType::Error, "'Root' has no Probe"));

    // From here on the reads are valid or the field is absent. An absent field yields the fallback
    // without a log line, unlike a field of the wrong kind.
    log.Clear();
    EXPECT_EQ(reader.Float("absent", 2.f), 2.f);
    EXPECT_EQ(reader.Object("absent"), nullptr);
    EXPECT_EQ(reader.Object("self"), root);
    EXPECT_FALSE(reader.Has("absent"));
    EXPECT_TRUE(reader.Has("text"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// Lists of references keep their order and leave out what they cannot find, once reported each.
TEST_F(FieldReaderTest, ReferenceListsResolveInOrderWithoutTheMissing) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->transform());
    GameObject* b = GameObject::Create("B", &root->transform());
    b->AddComponent<Probe>();
    Json::Value fields;
    // B is listed before A although A was created first, so the result shows list order and not
    // the order of the children.
    for (const char* ref : {"@B", "@Nowhere", "@A", "@"})
        fields["refs"].append(ref);
    fields["single"] = "@A";
    const engine::FieldReader reader(fields, root, "Probe in Test");

    LogCapture log;
    EXPECT_EQ(reader.Objects("refs"), (std::vector<GameObject*>{b, a, root}));
    EXPECT_EQ(reader.ComponentRefs<Probe>("refs"), (std::vector<Probe*>{b->GetComponent<Probe>()}));
    EXPECT_TRUE(reader.Objects("single").empty());
    EXPECT_TRUE(reader.Objects("absent").empty());
    // Each list read reports its missing entry; the probe list also its two objects without one.
    EXPECT_EQ(log.Count(LogType::Error), 5);
    EXPECT_TRUE(log.Contains(LogType::Error, "'refs' of Probe in Test points at missing '@Nowhere'"));
}

}  // namespace
