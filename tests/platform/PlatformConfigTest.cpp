/*
 * Parses the shipped configuration as it is, then again with its rewarded ad id spoiled in three
 * ways, and expects each spoiled text to be refused with an error that names the field.
 */
#include "platform/PlatformConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string ShippedText() {
    std::ifstream file(std::string(KILN_ASSETS_DIR) + "/PlatformConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PlatformConfigTest, AdUnitIdsAreThirtyTwoLowercaseHexDigits) {
    const std::string shipped = ShippedText();
    const std::string good = "3f1c9a7e5b2d4c8a9e0f1a2b3c4d5e6f";
    ASSERT_NE(shipped.find(good), std::string::npos);
    Brisk::PlatformConfig cfg;
    std::string error;
    // The untouched text has to parse first; otherwise the refusals below could have some other
    // cause.
    ASSERT_TRUE(Brisk::PlatformConfig::Parse(shipped, cfg, error)) << error;
    // One fault each: upper case, 31 characters, and a final g that is not a hex digit.
    for (const std::string bad : {"3F1C9A7E5B2D4C8A9E0F1A2B3C4D5E6F", "3f1c9a7e5b2d4c8a9e0f1a2b3c4d5e6",
                                  "3f1c9a7e5b2d4c8a9e0f1a2b3c4d5e6g"}) {
        std::string text = shipped;
        text.replace(text.find(good), good.size(), bad);
        Brisk::PlatformConfig broken;
        EXPECT_FALSE(Brisk::PlatformConfig::Parse(text, broken, error)) << bad;
        EXPECT_NE(error.find("RewardedId"), std::string::npos) << error;
    }
}

}  // namespace
