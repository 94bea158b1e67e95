/*
 * Turns lists of feature names into sets with ParseFeatureList and back into text with
 * FeatureListText, checking both directions on the same cases. Text that parses gives a value that
 * tests true; an unknown name gives none and puts the reason in the optional error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/FeatureSwitches.h"

namespace Kiln {
namespace {

TEST(FeatureSwitchesTest, ListsReadAndWriteBack) {
    struct Case {
        const char* text;
        const char* normalised;
    };
    // The text written back has its own order and form: " spin , upgrade " loses its spaces and
    // comes out as "upgrade,spin", a repeated name is kept once, and "none" beside a real name
    // adds nothing.
    const Case cases[] = {
        {"", "none"},
        {"none", "none"},
        {"upgrade", "upgrade"},
        {" spin , upgrade ", "upgrade,spin"},
        {"mission,mission", "mission"},
        {"all", "upgrade,mission,achievement,tip,shop,spin"},
        {"none,tip", "tip"},
    };
    for (const Case& c : cases) {
        auto set = ParseFeatureList(c.text);
        ASSERT_TRUE(set) << c.text;
        EXPECT_EQ(FeatureListText(*set), c.normalised) << c.text;
        EXPECT_EQ(ParseFeatureList(FeatureListText(*set)), set) << c.text;
    }
    EXPECT_FALSE(ParseFeatureList("none")->Any());
    EXPECT_TRUE(ParseFeatureList("shop")->Any());
}

TEST(FeatureSwitchesTest, AnUnknownNameIsRefusedAndNamed) {
    std::string error;
    EXPECT_FALSE(ParseFeatureList("upgrade,boats", &error));
    EXPECT_NE(error.find("'boats'"), std::string::npos) << error;
}

}  // namespace
}  // namespace Kiln
