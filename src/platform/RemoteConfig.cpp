#include "platform/RemoteConfig.h"

#include <json/writer.h>

#include "engine/core/Log.h"

namespace Brisk {

// Stand-in until configuration downloads exist: nothing is fetched, so `adConf` stays empty and
// every ad look-up answers its default, as it does before any download on a real launch.

namespace {
const Json::Value* Find(const Json::Value& object, const std::string& key) {
    if (!object.isObject()) return nullptr;
    return object.find(key.data(), key.data() + key.size());
}

std::optional<int> AsInt(const Json::Value& v) {
    if (v.isInt()) return v.asInt();
    if (v.isString()) {
        try {
            std::size_t used = 0;
            const int n = std::stoi(v.asString(), &used);
            if (used == v.asString().size()) return n;
        } catch (...) {
        }
    }
    return std::nullopt;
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
    config = Json::Value(Json::objectValue);
    adConf = Json::Value(Json::objectValue);
    query = Json::Value(Json::objectValue);
    commonConf.reset();
    areaConfig.reset();
}

std::string RemoteConfig::ConfigStr() const {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, config);
}

int RemoteConfig::getConfig(const std::string& key, int defaultValue) const {
    const Json::Value* v = Find(config, key);
    return v ? AsInt(*v).value_or(defaultValue) : defaultValue;
}

std::string RemoteConfig::getConfig(const std::string& key, const std::string& defaultValue) const {
    const Json::Value* v = Find(config, key);
    return v && v->isString() ? v->asString() : defaultValue;
}

Json::Value RemoteConfig::getConfig(const std::string& key, const Json::Value& defaultValue) const {
    const Json::Value* v = Find(config, key);
    return v && v->isObject() ? *v : defaultValue;
}

bool RemoteConfig::getAdConfig(const std::string& key, bool defaultValue) const {
    const Json::Value* v = Find(adConf, key);
    return v && v->isBool() ? v->asBool() : defaultValue;
}

int RemoteConfig::getAdConfig(const std::string& key, int defaultValue) const {
    const Json::Value* v = Find(adConf, key);
    return v ? AsInt(*v).value_or(defaultValue) : defaultValue;
}

std::string RemoteConfig::getAdConfig(const std::string& key, const std::string& defaultValue) const {
    const Json::Value* v = Find(adConf, key);
    return v && v->isString() ? v->asString() : defaultValue;
}

Json::Value RemoteConfig::getAdConfig(const std::string& key, const Json::Value& defaultValue) const {
    const Json::Value* v = Find(adConf, key);
    return v && v->isArray() ? *v : defaultValue;
}

engine::Routine RemoteConfig::initConfig(AdapterBase& adapter) {
    co_await requestADConfig(adapter);
}

engine::Routine RemoteConfig::requestADConfig(AdapterBase&) {
    engine::Log::Info("RemoteConfig: no configuration download in this build");
    co_return;
}

engine::Routine RemoteConfig::requestCommonConfig(AdapterBase&) {
    co_return;
}
engine::Routine RemoteConfig::getCurArea() {
    co_return;
}

engine::Routine RemoteConfig::trackUCEvent(int type) {
    engine::Log::Info("trackUCEvent " + std::to_string(type) + ": no attribution in this build");
    co_return;
}

int RemoteConfig::CompareVersion(const std::string& version1, const std::string& version2) {
    return version1.compare(version2);
}

bool RemoteConfig::GetVersion(const std::string&, int&, int&, int&) {
    return false;
}

}  // namespace Brisk
