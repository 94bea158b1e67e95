#pragma once

#include <string>
#include <vector>

namespace Brisk {

/// The identity of one build: project, version, operator, package, ad unit and platform ids, and
/// the per-deployment servers. Read from the asset "PlatformConfig" (assets/PlatformConfig.json)
/// on first use.
struct PlatformConfig {
    std::string ProjectID;
    std::string ProjectName;
    std::string ProjectNameEn;
    std::string VersionName = "1.0.1";
    int VersionCode = 0;
    std::string OperatingCompany;
    std::string OperatingCompanyEmail;
    std::string OperatingCompanyAddr;
    std::string Author;
    std::string AuthorNumber;
    std::string PackageName;
    std::vector<std::string> RewardedId;
    std::vector<std::string> BannerId;
    std::vector<std::string> InterstitialId;
    std::vector<std::string> CustomId;
    std::string AppId;
    std::string AppKey;
    std::string AppSecret;
    std::string AdAppId;

    /// Per-deployment servers (empty: none). ConfigUrl is the folder of the remote configuration
    /// files, ending in "/"; PublisherServer hosts the privacy page and the player counter;
    /// UCCallbackServer receives attribution callbacks. Scheme and host, no trailing "/".
    std::string ConfigUrl;
    std::string PublisherServer;
    std::string UCCallbackServer;
    /// The store page where players rate the game (empty: none on this platform).
    std::string RatePageUrl;

    /// The loaded record, or nullptr when the asset is missing or malformed (logged once).
    static const PlatformConfig* Instance();
    /// Reads the asset again; returns "" or what is wrong ("PlatformConfig.json: RewardedId: ...").
    static std::string Load();
    /// Parses a record from JSON text; on failure returns nullptr-equivalent via `error`.
    static bool Parse(const std::string& text, PlatformConfig& out, std::string& error);
    /// Drops the cached record (tests, restart).
    static void Reset();
};

}  // namespace Brisk
