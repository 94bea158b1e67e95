#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kiln_app {

/// Which ad network adapter a run uses: the simulated phone SDK (overlays the player closes) or
/// the off-device adapter that answers every ad at once.
enum class AdsChoice { Simulated, Instant };

/// What the player or a script asked for on the command line.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    /// Game seconds to play before exiting; unset means until the window closes.
    std::optional<double> seconds;
    /// Fixed frame time in seconds instead of the real clock; headless runs default to 1/60.
    std::optional<float> fixedDt;
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    /// Agree to the privacy terms without asking (headless runs and scripts).
    bool acceptPrivacy = false;
    /// Print every entry of the save and exit.
    bool dumpSave = false;
    /// Window size in pixels and borderless full screen (desktop runs).
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Write the last frame as a PNG when the run ends.
    std::string screenshot;
    /// No sound device at all.
    bool mute = false;
    /// The language of this run ("Chinese" or "English" from --lang zh|en), not stored; empty:
    /// the player's choice, or the desktop's language on a first start.
    std::string language;
    /// Folder of the remote configuration files instead of the build's (empty: the build's).
    std::string configUrl;
    /// Let the built-in player play (see AutoPlayer); prints a line per game minute.
    bool autoplay = false;
    /// Development run: the debug menu overlay and its hot keys (also KILN_DEBUG=1).
    bool debug = false;
    /// Debug commands to run by label once the game is ready, in order.
    std::vector<std::string> debugCommands;
    /// Opens the ad test panel over the game (a window run).
    bool adTestPanel = false;
    /// Unset: simulated in a window, instant headless (nobody can close an overlay there).
    std::optional<AdsChoice> ads;
    /// The optional subsystems to switch on, remembered for later runs (unset: the stored choice).
    std::optional<std::string> features;
};

struct ParseResult {
    Options options;
    /// Empty when the command line was understood.
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
/// Takes args[i] when it is a development option (moving i past its value); false otherwise.
bool ParseDebugOption(const std::vector<std::string>& args, std::size_t& i, Options& o, std::string& error);
std::string UsageText();

}  // namespace kiln_app
