/*
 * Reads the build's configuration from a JSON asset, checks it field by field and keeps one copy
 * for the whole program. Instance loads it on first use; Load reads it again and returns an error
 * text, empty on success; Reset forgets it. Parse does the checking through FieldSource, which
 * records the first fault and still lets the remaining fields be read.
 */
#include "platform/PlatformConfig.h"

#include <json/reader.h>

#include <algorithm>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Brisk {

namespace {
constexpr const char* kAssetName = "PlatformConfig";
constexpr const char* kFileName = "PlatformConfig.json";

std::unique_ptr<PlatformConfig>& Cached() {
    static std::unique_ptr<PlatformConfig> cached;
    return cached;
}
// Kept apart from the cached pointer so that a failed load is remembered: Instance then returns
// null without reading and logging again.
bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

// 32 lowercase hexadecimal characters. Checked by hand: <regex> trips GCC 12's
// maybe-uninitialized warning at -O2, which breaks the sanitizer build.
bool IsAdUnitId(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Reads one field; an absent or mistyped field is a broken build, named in `error`.
class FieldSource {
public:
    FieldSource(const Json::Value& root, std::string& error) : mRoot(root), mError(error) {}

    // An optional field may be absent or empty, but one that holds, say, a number is still an
    // error.
    void Text(const char* name, std::string& out, bool required = true) {
        // JsonCpp gives a null value for an absent member, so absent and null are treated alike:
        // an error if the field is required, otherwise out stays as it was.
        const Json::Value& v = mRoot[name];
        if (v.isString())
            out = v.asString();
        else if (!v.isNull() || required)
            Fail(name, "expected a text");
        if (required && out.empty()) Fail(name, "must not be empty");
    }
    void Int(const char* name, int& out) {
        const Json::Value& v = mRoot[name];
        if (v.isInt())
            out = v.asInt();
        else
            Fail(name, "expected a whole number");
    }
    void Ids(const char* name, std::vector<std::string>& out) {
        const Json::Value& v = mRoot[name];
        if (!v.isArray() || v.empty()) return Fail(name, "expected a list of at least one ad unit id");
        for (const Json::Value& id : v) {
            if (!id.isString() || !IsAdUnitId(id.asString()))
                return Fail(name, "every id must be 32 lowercase hexadecimal characters");
            // Ids are added to what the list already holds, so Parse should be given a fresh
            // PlatformConfig.
            out.push_back(id.asString());
        }
    }

private:
    void Fail(const char* field, const char* why) {
        // Only the first message is kept. A required text given as a number fails for its type
        // and, if out is empty, again for being empty; the type is what gets reported.
        if (mError.empty()) mError = std::string(kFileName) + ": " + field + ": " + why;
    }
    const Json::Value& mRoot;
    std::string& mError;
};
}  // namespace

bool PlatformConfig::Parse(const std::string& text, PlatformConfig& out, std::string& error) {
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string parseError;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // The second test refuses text that is valid JSON but has, for example, an array at its root.
    if (!reader->parse(text.data(), text.data() + text.size(), &root, &parseError) || !root.isObject()) {
        error = std::string(kFileName) + ": not a JSON object: " + parseError;
        return false;
    }
    error.clear();
    FieldSource f(root, error);
    f.Text("ProjectID", out.ProjectID);
    f.Text("ProjectName", out.ProjectName);
    f.Text("ProjectNameEn", out.ProjectNameEn, false);
    f.Text("VersionName", out.VersionName);
    f.Int("VersionCode", out.VersionCode);
    f.Text("OperatingCompany", out.OperatingCompany);
    f.Text("OperatingCompanyEmail", out.OperatingCompanyEmail);
    f.Text("OperatingCompanyAddr", out.OperatingCompanyAddr);
    f.Text("Author", out.Author);
    f.Text("AuthorNumber", out.AuthorNumber);
    f.Text("PackageName", out.PackageName);
    f.Ids("RewardedId", out.RewardedId);
    f.Ids("BannerId", out.BannerId);
    f.Ids("InterstitialId", out.InterstitialId);
    f.Ids("CustomId", out.CustomId);
    f.Text("AppId", out.AppId);
    f.Text("AppKey", out.AppKey, false);
    f.Text("AppSecret", out.AppSecret, false);
    f.Text("AdAppId", out.AdAppId);
    f.Text("ConfigUrl", out.ConfigUrl, false);
    f.Text("PublisherServer", out.PublisherServer, false);
    f.Text("UCCallbackServer", out.UCCallbackServer, false);
    f.Text("RatePageUrl", out.RatePageUrl, false);
    return error.empty();
}

std::string PlatformConfig::Load() {
    Loaded() = true;
    // Pointers handed out by Instance end here, so callers must not keep one across a Load or
    // Reset.
    Cached().reset();
    const std::optional<std::string> text = engine::Resources::LoadText(kAssetName);
    if (!text) return std::string(kFileName) + ": missing";
    auto config = std::make_unique<PlatformConfig>();
    std::string error;
    // On an error the partly filled config is dropped and the cache stays empty.
    if (!Parse(*text, *config, error)) return error;
    Cached() = std::move(config);
    return {};
}

const PlatformConfig* PlatformConfig::Instance() {
    if (!Loaded()) {
        if (const std::string error = Load(); !error.empty()) engine::Log::Error(error);
    }
    return Cached().get();
}

void PlatformConfig::Reset() {
    Cached().reset();
    Loaded() = false;
}

}  // namespace Brisk
