#include "engine/scene/PoseStamp.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ChainEdits.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

class PoseStampTest : public ::testing::Test {
protected:
    Engine engine;
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

// Every edit of the chain breaks the stamp on the next check, whatever was read in between; edits
// elsewhere in the scene, re-parenting included, leave it holding.
TEST_F(PoseStampTest, BreaksOnEveryEditOfTheChainAndOnlyThen) {
    Transform& top = Make("top");
    Transform& mid = Make("mid", &top);
    Transform& leaf = Make("leaf", &mid);
    Transform& other = Make("other");
    Transform& loose = Make("loose");
    std::vector<ChainEdit> edits = ChainEdits(top, leaf, other);
    const ChainEdit more[] = {
        {"put leaf back under mid", [&] { leaf.SetParent(&mid, true); }},
        {"turn mid",
         [&] {
             mid.SetLocalEulerAngles({0, 90, 0});
         }},
        {"reparent mid", [&] { mid.SetParent(&other, false); }},
        {"unparent leaf", [&] { leaf.SetParent(nullptr, true); }},
    };
    edits.insert(edits.end(), std::begin(more), std::end(more));
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        PoseStamp stamp;
        EXPECT_FALSE(stamp.Holds(leaf)) << "nothing noted yet";
        (void)leaf.position();
        stamp.Note(leaf);
        (void)leaf.rotation();
        (void)top.lossyScale();
        EXPECT_TRUE(stamp.Holds(leaf)) << "reading changes nothing";
        loose.SetLocalPosition({3, 0, 0});
        loose.SetParent(&other, false);
        EXPECT_TRUE(stamp.Holds(leaf)) << "edits elsewhere";
        edit();
        EXPECT_FALSE(stamp.Holds(leaf));
        stamp.Note(leaf);
        EXPECT_TRUE(stamp.Holds(leaf));
    }
}

// A chain deeper than the stamp keeps is never taken as unchanged; one at its limit is.
TEST_F(PoseStampTest, AChainTooDeepToKeepNeverHolds) {
    std::vector<Transform*> chain{&Make("root")};
    for (int i = 0; i < 12; ++i)
        chain.push_back(&Make("link", chain.back()));
    PoseStamp stamp;
    stamp.Note(*chain[11]);  // twelve levels
    EXPECT_TRUE(stamp.Holds(*chain[11]));
    stamp.Note(*chain[12]);  // thirteen
    EXPECT_FALSE(stamp.Holds(*chain[12]));
}

}  // namespace
}  // namespace engine
