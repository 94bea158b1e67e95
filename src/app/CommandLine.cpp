/*
 * Turns the argument list into an Options value or one error text, without starting anything
 * itself. ParseCommandLine walks the arguments once from left to right; options with a value move
 * the shared index past it through TakeValue, and the small parsers check the text before a field
 * is written. The first error ends the walk, so the caller must look at the error before using the
 * options. Names not matched here go to ParseDebugOption, and what that refuses too is unknown.
 * UsageText repeats the limits and defaults by hand, so a change to one needs the other.
 */
#include "app/CommandLine.h"

#include <cmath>

#include "data/FeatureSwitches.h"
#include "engine/io/TextFormat.h"

namespace kiln_app {

namespace {

// Pulls the value of an option that takes one; reports a missing value.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, std::string& out, std::string& error) {
    // Only the end of the list counts as missing. The next argument is taken whatever it looks
    // like, so "--data-dir --mute" names a folder "--mute" and does not mute.
    if (i + 1 >= args.size()) {
        error = "option " + args[i] + " needs a value";
        return false;
    }
    // Moves the caller's index as well, so the main loop does not read the value as an option.
    out = args[++i];
    return true;
}

// A frame time below this rounds towards nothing in the single-precision clocks and a run never
// ends; above it a frame is a stall, not a frame rate.
constexpr double kMinFixedDt = 0.0001;
constexpr double kMaxFixedDt = 1.0;
// About three years of game time: any frame time above still moves the double game clock on.
constexpr double kMaxSeconds = 1e8;

// `lowOpen`: the lower bound itself is not accepted.
bool ParseInRange(const std::string& name, const std::string& text, double low, double high, bool lowOpen,
                  double& out, std::string& error) {
    // Infinity and NaN need the isfinite test: NaN compares false with both bounds and would
    // otherwise pass. With `lowOpen`, "--seconds 0" is refused, while "--fixed-dt 0.0001" sits on
    // a closed bound and is accepted. `out` is written only on success.
    auto v = engine::text::ParseDouble(text);
    if (!v || !std::isfinite(*v) || *v < low || (lowOpen && *v == low) || *v > high) {
        error = "option " + name + " needs a number " + (lowOpen ? "above " : "from ") +
                engine::text::DoubleToString(low) + (lowOpen ? " up to " : " to ") +
                engine::text::DoubleToString(high) + ", got '" + text + "'";
        return false;
    }
    out = *v;
    return true;
}

// "1280x720" -> 1280, 720; sizes from 64 to 16384 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x'. For "1280x" the second substr starts exactly at the end, which is
    // allowed and gives an empty text rather than an exception.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = engine::text::ParseInt(std::string_view(text).substr(0, x));
    auto h = engine::text::ParseInt(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) return false;
    // Both sizes are written together after all checks, so a refused text leaves the earlier width
    // and height as they were.
    width = *w;
    height = *h;
    return true;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        // Refers to the element, not to the index, so it still names the option after TakeValue
        // has moved `i` to the value. The error texts below depend on that.
        const std::string& a = args[i];
        std::string value;
        double number = 0;
        if (a == "--help" || a == "-h") {
            // Only sets a flag, and parsing goes on: a wrong option after --help is still reported
            // as an error.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--accept-privacy") {
            o.acceptPrivacy = true;
        } else if (a == "--dump-save") {
            o.dumpSave = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--windowed") {
            // Shares one field with --fullscreen, so the later of the two wins.
            o.fullscreen = false;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--lang") {
            if (TakeValue(args, i, value, r.error)) {
                // The code is turned into the language name that the rest of the program uses; the
                // match is exact, so "EN" is refused.
                if (value == "zh")
                    o.language = "Chinese";
                else if (value == "en")
                    o.language = "English";
                else
                    r.error = "option --lang needs zh or en, got '" + value + "'";
            }
        } else if (a == "--size") {
            // A missing value makes TakeValue false and skips the size check, which keeps its
            // error from being replaced by the one below.
            if (TakeValue(args, i, value, r.error) && !ParseSize(value, o.width, o.height))
                r.error = "option --size needs WIDTHxHEIGHT (for example 720x1280), got '" + value + "'";
        } else if (a == "--screenshot") {
            if (TakeValue(args, i, value, r.error)) o.screenshot = value;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--seconds") {
            // The && chain writes `seconds` only after both steps succeed; otherwise it stays
            // unset, which RunGame treats as no time limit.
            if (TakeValue(args, i, value, r.error) &&
                ParseInRange(a, value, 0.0, kMaxSeconds, true, number, r.error))
                o.seconds = number;
        } else if (a == "--fixed-dt") {
            // The range is checked in double first and narrowed to float afterwards.
            if (TakeValue(args, i, value, r.error) &&
                ParseInRange(a, value, kMinFixedDt, kMaxFixedDt, false, number, r.error))
                o.fixedDt = static_cast<float>(number);
        } else if (a == "--seed") {
            if (TakeValue(args, i, value, r.error)) {
                auto seed = engine::text::ParseLong(value);
                // The upper bound is the largest 32-bit unsigned value. Without it the cast would
                // wrap, and 4294967296 would silently become seed 0.
                if (!seed || *seed < 0 || *seed > 0xFFFFFFFFll)
                    r.error = "option --seed needs a whole number from 0 to 4294967295, got '" + value + "'";
                else
                    o.seed = static_cast<std::uint32_t>(*seed);
            }
        } else if (a == "--config-url") {
            // An empty value is accepted and has the same effect as leaving the option out, since
            // RunGame tests for an empty text.
            if (TakeValue(args, i, value, r.error)) o.configUrl = value;
        } else if (a == "--ads") {
            if (TakeValue(args, i, value, r.error)) {
                if (value == "simulated")
                    o.ads = AdsChoice::Simulated;
                else if (value == "instant")
                    o.ads = AdsChoice::Instant;
                else
                    r.error = "option --ads needs simulated or instant, got '" + value + "'";
            }
        } else if (a == "--features") {
            if (TakeValue(args, i, value, r.error)) {
                std::string why;
                // The parse serves here as a check only: the text itself is kept, and RunGame
                // parses it again to store the set. The names in the error text are a hand-written
                // copy.
                if (Kiln::ParseFeatureList(value, &why))
                    o.features = value;
                else
                    r.error = "option --features: " + why +
                              " (known: upgrade, mission, achievement, tip, shop, spin, all, none)";
            }
        } else if (a == "--data-dir") {
            // An empty folder name would fall back to the player's own save without a word.
            if (TakeValue(args, i, value, r.error) && value.empty())
                r.error = "option --data-dir needs a folder, got ''";
            else
                o.dataDir = value;
        } else if (ParseDebugOption(args, i, o, r.error)) {
        } else {
            // Reached only when ParseDebugOption returns false. A debug option with a bad value
            // returns true with its own error, which this text would otherwise overwrite.
            r.error = "unknown option '" + a + "'";
        }
    }
    return r;
}

std::string UsageText() {
    // The numbers mirror kMaxSeconds, kMinFixedDt, kMaxFixedDt and the window size in Options.
    return "Usage: kiln [options]\n"
           "\n"
           "An idle factory game of bouncing balls.\n"
           "\n"
           "Options:\n"
           "  --help            show this text and exit\n"
           "  --version         print the version and exit\n"
           "  --headless        run without a window (also chosen when no display exists)\n"
           "  --seconds N       play N seconds of game time (at most 100000000), then exit\n"
           "  --fixed-dt S      advance every frame by S seconds (0.0001 to 1) instead of the real clock\n"
           "                    (headless runs default to 1/60 s, as fast as the machine allows)\n"
           "  --seed N          seed of the game's random stream\n"
           "  --data-dir DIR    folder of the save (default: the player's data folder)\n"
           "  --config-url URL  folder of the remote ad configuration (http, https or file URL;\n"
           "                    default: the build's, none in the shipped build)\n"
           "  --accept-privacy  agree to the privacy terms without being asked\n"
           "  --dump-save       print every entry of the save (key, type, value) and exit\n"
           "  --size WxH        window size in pixels (default 1280x720)\n"
           "  --fullscreen      borderless full screen at the desktop's resolution\n"
           "  --windowed        a window (the default)\n"
           "  --screenshot FILE write the last frame as a PNG when the run ends\n"
           "  --mute            no sound\n"
           "  --lang zh|en      play this run in Chinese or English (the stored choice stays)\n"
           "  --ads KIND        simulated: ads of a simulated phone SDK that the player closes\n"
           "                    (the default in a window); instant: every ad answers at once\n"
           "                    (the default headless)\n"
           "  --features LIST   switch on optional parts of the game, kept for later runs:\n"
           "                    upgrade, mission, achievement, tip, shop, spin, all or none\n"
           "                    (comma-separated; default none)\n"
           "  --autoplay        let a simple built-in player play; prints one line per game\n"
           "                    minute (t=... fac=... coins=...) and a summary at the end\n"
           "\n"
           "Development:\n"
           "  --debug           the debug menu overlay and its hot keys (also KILN_DEBUG=1)\n"
           "  --debug-command L run the debug command labelled L once the game is ready\n"
           "                    (repeatable; implies --debug)\n"
           "  --ad-test-panel   a panel of buttons that call every ad of the platform layer\n";
}

}  // namespace kiln_app
