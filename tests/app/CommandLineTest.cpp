/*
 * Checks ParseCommandLine from three sides: options that reach their fields, input that is
 * refused, and the ends of the allowed ranges. The parser reports a failure as text in its error
 * field, and an empty text means success.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace kiln_app {
namespace {

TEST(CommandLineTest, UnderstandsEveryOption) {
    auto r = ParseCommandLine({"--headless", "--seconds", "12.5", "--fixed-dt", "0.02", "--seed", "2199032",
                               "--data-dir", "/tmp/kiln save", "--config-url", "http://127.0.0.1:8000/"});
    // Stops the test on a parse error, because the optionals read below would be empty and must
    // not be dereferenced.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 12.5);
    // fixedDt is held in single precision, so it is compared with a float; seconds is compared as
    // a double.
    EXPECT_FLOAT_EQ(*r.options.fixedDt, 0.02f);
    EXPECT_EQ(*r.options.seed, 2199032u);
    EXPECT_EQ(r.options.dataDir, "/tmp/kiln save");
    EXPECT_EQ(r.options.configUrl, "http://127.0.0.1:8000/");
    auto window =
        ParseCommandLine({"--size", "720x1280", "--fullscreen", "--screenshot", "shot.png", "--mute"});
    ASSERT_EQ(window.error, "");
    EXPECT_EQ(window.options.width, 720);
    EXPECT_EQ(window.options.height, 1280);
    EXPECT_TRUE(window.options.fullscreen);
    EXPECT_EQ(window.options.screenshot, "shot.png");
    EXPECT_TRUE(window.options.mute);
    // Given after --fullscreen, --windowed turns it off again.
    EXPECT_FALSE(ParseCommandLine({"--fullscreen", "--windowed"}).options.fullscreen);
    EXPECT_EQ(ParseCommandLine({"--ads", "simulated"}).options.ads, AdsChoice::Simulated);
    EXPECT_EQ(ParseCommandLine({"--ads", "instant"}).options.ads, AdsChoice::Instant);
    // Left unset rather than given a default, so that ResolveAdsChoice can tell "not asked" from a
    // choice.
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options.ads.has_value());
    // The option takes a short code and stores the language's full name; the full name itself is
    // refused as input, as the next test shows.
    EXPECT_EQ(ParseCommandLine({"--lang", "zh"}).options.language, "Chinese");
    EXPECT_EQ(ParseCommandLine({"--lang", "en"}).options.language, "English");
    EXPECT_EQ(ParseCommandLine({"--headless"}).options.language, "") << "no --lang: the stored choice";
    EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
}

TEST(CommandLineTest, RejectsWhatItCannotUse) {
    // Several rows sit just outside a range: 4294967296 is 2^32, one more than an unsigned 32-bit
    // seed can hold, and 0.00009 and 1.01 lie on either side of the frame times from 0.0001 to 1.
    // A row with an option alone checks that its missing value is noticed.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--seconds"},
        {"--seconds", "abc"},
        {"--seconds", "-1"},
        {"--seconds", "inf"},
        {"--fixed-dt", "0"},
        {"--seed", "-3"},
        {"--seed", "4294967296"},
        {"--data-dir"},
        {"stray"},
        {"--config-url"},
        {"--ads"},
        {"--ads", "real"},
        {"--features"},
        {"--features", "upgrade,boats"},
        {"--lang"},
        {"--lang", "fr"},
        {"--lang", "Chinese"},
        // Frame times that round to nothing in single precision would never end a run.
        {"--fixed-dt", "1e-50"},
        {"--fixed-dt", "1e-30"},
        {"--fixed-dt", "0.00009"},
        {"--fixed-dt", "1.01"},
        {"--fixed-dt", "nan"},
        {"--seconds", "0"},
        {"--seconds", "1e9"},
        {"--seconds", "1e308"},
        // An empty folder would silently mean the player's own save.
        {"--data-dir", ""},
    };
    // Any message will do here. The size check keeps the failure text from reading a second
    // argument that a one-word row lacks.
    for (const auto& args : bad)
        EXPECT_NE(ParseCommandLine(args).error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
}

TEST(CommandLineTest, AcceptsTheEdgesOfEachRange) {
    // Both ends belong to the range, so a strict comparison in the parser would fail here.
    auto r = ParseCommandLine({"--fixed-dt", "0.0001", "--seconds", "1e8"});
    ASSERT_EQ(r.error, "");
    EXPECT_FLOAT_EQ(*r.options.fixedDt, 0.0001f);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 1e8);
    EXPECT_FLOAT_EQ(*ParseCommandLine({"--fixed-dt", "1"}).options.fixedDt, 1.f);
    // The one check of the exact wording: the message names the option, its range and the value as
    // typed.
    EXPECT_EQ(ParseCommandLine({"--fixed-dt", "2"}).error,
              "option --fixed-dt needs a number from 0.0001 to 1, got '2'");
}

}  // namespace
}  // namespace kiln_app
