/*
 * Checks which forms of an ad unit id the configuration parser accepts. Each case puts one id into
 * the shipped JSON in place of the good one and parses the result, so the id is the only thing
 * that differs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/PlatformConfig.h"

namespace Brisk::test {
namespace {

// A missing file gives an empty string, which the search for the good id then turns into a test
// failure.
std::string ShippedConfig() {
    std::ifstream file(std::string(KILN_ASSETS_DIR) + "/PlatformConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PlatformConfigIds, AdUnitIdsAre32LowercaseHexCharacters) {
    const std::string shipped = ShippedConfig();
    const std::string good = "3f1c9a7e5b2d4c8a9e0f1a2b3c4d5e6f";
    // Without this check a changed id in the shipped file would make replace throw on npos.
    ASSERT_NE(shipped.find(good), std::string::npos);
    struct Case {
        const char* what;
        std::string id;
        bool ok;
    };
    const Case cases[] = {
        {"as shipped", good, true},
        {"upper case", "3F1C9A7E5B2D4C8A9E0F1A2B3C4D5E6F", false},
        {"31 characters", good.substr(1), false},
        {"33 characters", good + "a", false},
        {"not hexadecimal", "3f1c9a7e5b2d4c8a9e0f1a2b3c4d5e6g", false},
    };
    for (const Case& c : cases) {
        std::string text = shipped;
        text.replace(text.find(good), good.size(), c.id);
        PlatformConfig config;
        std::string error;
        EXPECT_EQ(PlatformConfig::Parse(text, config, error), c.ok) << c.what << ": " << error;
        // Compares both ways: a refused id must be blamed on RewardedId, and an accepted one must
        // leave that name out of the error.
        EXPECT_EQ(error.find("RewardedId") != std::string::npos, !c.ok) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace Brisk::test
