/*
 * Keeps the configuration in memory and answers typed look-ups on it. ParseConfigText turns
 * commented text into a JSON object, and Reset loads the embedded default through it. The
 * getConfig and getAdConfig overloads differ in the object they read and in the converter they
 * hand to Lookup, which accepts or refuses the stored value. An absent key gives the default
 * silently, while a value of the wrong type also leaves a warning, with mWarned holding back
 * repeats.
 */
#include "platform/RemoteConfig.h"

#include <json/reader.h>
#include <json/writer.h>

#include <charconv>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"

namespace Brisk {

namespace {
// The type check comes first because JsonCpp's find fails on a value that is neither an object nor
// null.
const Json::Value* Find(const Json::Value& object, const std::string& key) {
    if (!object.isObject()) return nullptr;
    return object.find(key.data(), key.data() + key.size());
}

// Ints may be written as numbers or as numeric strings ("3"), as the embedded default does.
std::optional<int> AsInt(const Json::Value& v) {
    // JsonCpp also counts a real number without a fraction as an int, so 3.0 is accepted and 3.5
    // is not.
    if (v.isInt()) return v.asInt();
    if (!v.isString()) return std::nullopt;
    const std::string text = v.asString();
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it can't use, so the end must be checked too: "3"
    // gives 3, while "3a", " 3", "+3" and a number too large for int give no value.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return n;
    return std::nullopt;
}

std::optional<bool> AsBool(const Json::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isString() && (v.asString() == "true" || v.asString() == "false")) return v.asString() == "true";
    return std::nullopt;
}

std::optional<std::string> AsText(const Json::Value& v) {
    if (v.isString()) return v.asString();
    return std::nullopt;
}

// Cuts each line at its first '#'. Without one, find returns npos and append takes the whole line.
// The line breaks are kept so that the positions in parse errors still match the file's lines.
std::string StripComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        out.append(line, 0, line.find('#'));
        out += '\n';
    }
    return out;
}

// An empty indentation makes JsonCpp write everything on one line, which suits log lines and the
// keys built for mWarned.
std::string Compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}
}  // namespace

RemoteConfig& RemoteConfig::Instance() {
    static RemoteConfig instance;
    return instance;
}

RemoteConfig::RemoteConfig() {
    Reset();
}

void RemoteConfig::Reset() {
    std::string error;
    // An empty object first, because a failed parse leaves its output untouched and the look-ups
    // need an object to search.
    config = Json::Value(Json::objectValue);
    if (!ParseConfigText(EmbeddedDefault(), config, error))
        engine::Log::Error("conf Error: the embedded configuration does not parse: " + error);
    adConf = Json::Value(Json::objectValue);
    query = Json::Value(Json::objectValue);
    commonConf.reset();
    areaConfig.reset();
    mWarned.clear();
}

bool RemoteConfig::ParseConfigText(const std::string& text, Json::Value& out, std::string& error) {
    Json::CharReaderBuilder builder;
    builder["allowSingleQuotes"] = true;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string stripped = StripComments(text);
    // Parsed into a local and moved out only after both checks, so a failure leaves the caller's
    // previous configuration intact.
    Json::Value parsed;
    if (!reader->parse(stripped.data(), stripped.data() + stripped.size(), &parsed, &error)) return false;
    if (!parsed.isObject()) {
        error = "the configuration is not a JSON object";
        return false;
    }
    out = std::move(parsed);
    return true;
}

std::string RemoteConfig::ConfigStr() const {
    return Compact(config);
}

// The converter decides by returning a value or nullopt, so the absent key, the wrong type and the
// accepted value are handled here once for all overloads.
template <class T, class Accept>
T RemoteConfig::Lookup(const Json::Value& object, const std::string& key, T defaultValue,
                       const char* expected, Accept accept) const {
    const Json::Value* v = Find(object, key);
    if (!v) return defaultValue;
    if (std::optional<T> converted = accept(*v)) return *converted;
    // insert reports true only the first time a key is added. The set is mutable so that const
    // look-ups can record their warnings.
    if (mWarned.insert(key).second)
        engine::Log::Warning("conf Warning: \"" + key + "\" should be " + expected + ", not " + Compact(*v) +
                             "; using the default");
    return defaultValue;
}

int RemoteConfig::getConfig(const std::string& key, int defaultValue) const {
    return Lookup(config, key, defaultValue, "a whole number", AsInt);
}

std::string RemoteConfig::getConfig(const std::string& key, const std::string& defaultValue) const {
    return Lookup(config, key, defaultValue, "a text", AsText);
}

Json::Value RemoteConfig::getConfig(const std::string& key, const Json::Value& defaultValue) const {
    return Lookup(config, key, defaultValue, "an object",
                  [](const Json::Value& v) { return v.isObject() ? std::optional(v) : std::nullopt; });
}

bool RemoteConfig::getAdConfig(const std::string& key, bool defaultValue) const {
    return Lookup(adConf, key, defaultValue, "true or false", AsBool);
}

int RemoteConfig::getAdConfig(const std::string& key, int defaultValue) const {
    return Lookup(adConf, key, defaultValue, "a whole number", AsInt);
}

std::string RemoteConfig::getAdConfig(const std::string& key, const std::string& defaultValue) const {
    return Lookup(adConf, key, defaultValue, "a text", AsText);
}

Json::Value RemoteConfig::getAdConfig(const std::string& key, const Json::Value& defaultValue) const {
    return Lookup(adConf, key, defaultValue, "a list",
                  [](const Json::Value& v) { return v.isArray() ? std::optional(v) : std::nullopt; });
}

std::vector<std::pair<int, std::string>> RemoteConfig::getAdSchedule(const std::string& key) const {
    std::vector<std::pair<int, std::string>> out;
    // An absent key or a value that is not a list becomes an empty list, and so an empty schedule.
    const Json::Value list = getAdConfig(key, Json::Value(Json::arrayValue));
    for (const Json::Value& item : list) {
        const bool pair = item.isArray() && item.size() == 2;
        // The shape is tested before indexing, since JsonCpp refuses an index on a non-array. The
        // number may be a numeric string: ["30", "customAd"] gives 30. A count therefore also
        // proves that item[1] exists.
        const std::optional<int> count = pair ? AsInt(item[0]) : std::nullopt;
        if (count && item[1].isString()) {
            out.emplace_back(*count, item[1].asString());
            continue;
        }
        // The element's text is part of the key, so two different bad elements of one list are
        // each reported.
        if (mWarned.insert(key + Compact(item)).second)
            engine::Log::Warning("conf Warning: \"" + key + "\" element " + Compact(item) +
                                 " is not a [number, strategy] pair; skipped");
    }
    return out;
}

}  // namespace Brisk
