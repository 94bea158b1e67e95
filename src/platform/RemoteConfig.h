#pragma once

#include <json/value.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace Brisk {

class AdapterBase;

/// The configuration that steers the ad strategy engine: downloaded once per launch after the
/// privacy agreement, one ad mode selected from it, typed look-ups afterwards. Until a download
/// replaces it the embedded default is `config` and `adConf` is empty, so every ad look-up
/// answers its default (no strategy ads).
class RemoteConfig {
public:
    static RemoteConfig& Instance();
    /// Folder of the configuration files, ending in "/" (the build's PlatformConfig, or --config-url).
    static inline std::string ConfigUrl;
    /// Hosts of the player counter and of the attribution callback ("scheme://host[:port]");
    /// empty takes the build's PlatformConfig.
    static inline std::string PublisherServer;
    static inline std::string UCCallbackServer;

    std::optional<Json::Value> commonConf;
    Json::Value config;
    Json::Value adConf{Json::objectValue};
    Json::Value query{Json::objectValue};
    std::optional<Json::Value> areaConfig;

    std::string ConfigStr() const;

    int getConfig(const std::string& key, int defaultValue) const;
    std::string getConfig(const std::string& key, const std::string& defaultValue) const;
    std::string getConfig(const std::string& key, const char* defaultValue) const {
        return getConfig(key, std::string(defaultValue));
    }
    Json::Value getConfig(const std::string& key, const Json::Value& defaultValue) const;

    bool getAdConfig(const std::string& key, bool defaultValue) const;
    int getAdConfig(const std::string& key, int defaultValue) const;
    std::string getAdConfig(const std::string& key, const std::string& defaultValue) const;
    std::string getAdConfig(const std::string& key, const char* defaultValue) const {
        return getAdConfig(key, std::string(defaultValue));
    }
    /// Arrays (Interval, Click); the default is returned for anything that is not an array.
    Json::Value getAdConfig(const std::string& key, const Json::Value& defaultValue) const;

    /// "Interval" and "Click": [int, strategy text] pairs in file order; a malformed element is
    /// skipped with one warning.
    std::vector<std::pair<int, std::string>> getAdSchedule(const std::string& key) const;

    /// Launch options, then the ad configuration; the platform manager awaits it.
    engine::Routine initConfig(AdapterBase& adapter);
    engine::Routine requestADConfig(AdapterBase& adapter);
    engine::Routine requestCommonConfig(AdapterBase& adapter);
    engine::Routine getCurArea();
    /// One attribution report of the given type for players who came through a campaign.
    engine::Routine trackUCEvent(int type);

    /// -1, 0 or 1 as version1 is lower, equal or higher than version2 by major, minor, patch;
    /// -1 when either is not a version, so an empty version never matches.
    static int CompareVersion(const std::string& version1, const std::string& version2);
    /// Splits "major[.minor[.patch]]" (missing parts 0, parts after the third ignored); false when
    /// a needed part is not an integer.
    static bool GetVersion(const std::string& version, int& major, int& minor, int& patch);

    /// Reads a configuration file: "#" to the end of a line is a comment (inside strings too),
    /// single-quoted strings are allowed. False with the reason in `error`.
    static bool ParseConfigText(const std::string& text, Json::Value& out, std::string& error);
    /// The configuration used until a download replaces it.
    static const char* EmbeddedDefault();

    /// Back to the embedded default, empty ad mode and query (tests, restart).
    void Reset();

private:
    RemoteConfig();
    /// The value under `key` in `object` when `accept` takes it; else the default, warning once
    /// per key when the value is there but of another type.
    template <class T, class Accept>
    T Lookup(const Json::Value& object, const std::string& key, T defaultValue, const char* expected,
             Accept accept) const;
    std::string SelectModeKey(const std::string& versionName) const;
    void ReadLaunchOptions(AdapterBase& adapter);
    engine::Routine FetchInto(std::string url, std::optional<Json::Value>& out, const char* errorLine);

    /// Keys already warned about in the configuration in memory.
    mutable std::set<std::string> mWarned;
};

}  // namespace Brisk
