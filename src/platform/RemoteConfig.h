#pragma once

#include <json/value.h>

#include <optional>
#include <string>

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

    /// Launch options, then the ad configuration; the platform manager awaits it.
    engine::Routine initConfig(AdapterBase& adapter);
    engine::Routine requestADConfig(AdapterBase& adapter);
    engine::Routine requestCommonConfig(AdapterBase& adapter);
    engine::Routine getCurArea();
    /// One attribution report of the given type for players who came through a campaign.
    engine::Routine trackUCEvent(int type);

    /// Negative, zero or positive as version1 is lower, equal or higher than version2.
    static int CompareVersion(const std::string& version1, const std::string& version2);
    /// Splits "major.minor.patch"; false when the text is not such a version.
    static bool GetVersion(const std::string& version, int& major, int& minor, int& patch);

    /// Back to the embedded default, empty ad mode and query (tests, restart).
    void Reset();

private:
    RemoteConfig();
};

}  // namespace Brisk
