/*
 * Passes typed reads and writes to the one settings store, encoding the types that have no entry
 * form of their own here. Bools travel as ints, doubles and longs as strings, so each must be read
 * with the getter that matches its setter.
 */
#include "framework/keys/LocalSave.h"

#include "engine/io/SettingsStore.h"

namespace Brisk {

namespace {
engine::SettingsStore& Store() {
    return engine::SettingsStore::Instance();
}
}  // namespace

void LocalSave::DeleteAll() {
    // Keys already constructed keep their values in memory, and a later SetVal on one stores its
    // entry again.
    Store().DeleteAll();
}
bool LocalSave::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

std::int32_t LocalSave::GetInt(const std::string& key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void LocalSave::SetInt(const std::string& key, std::int32_t value) {
    Store().SetInt(key, value);
}

float LocalSave::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void LocalSave::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}

std::string LocalSave::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void LocalSave::SetString(const std::string& key, std::string value) {
    Store().SetString(key, std::move(value));
}

bool LocalSave::GetBool(const std::string& key, bool defaultValue) {
    // The default passes through the same 1/0 encoding, so one comparison serves both cases; a
    // stored 2 reads as false.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

double LocalSave::GetDouble(const std::string& key, double defaultValue) {
    // The check separates two cases: a missing entry gives defaultValue, while a text that does
    // not parse gives 0.
    if (!Store().HasKey(key)) return defaultValue;
    return engine::text::ParseDouble(Store().GetString(key)).value_or(0.0);
}
void LocalSave::SetDouble(const std::string& key, double value) {
    Store().SetString(key, engine::text::DoubleToString(value));
}

std::int64_t LocalSave::GetLong(const std::string& key, std::int64_t defaultValue) {
    if (!Store().HasKey(key)) return defaultValue;
    return engine::text::ParseLong(Store().GetString(key)).value_or(0);
}
void LocalSave::SetLong(const std::string& key, std::int64_t value) {
    // Text holds the full 64-bit range; 3000000000, for instance, would not fit the store's int
    // entries.
    Store().SetString(key, std::to_string(value));
}

}  // namespace Brisk
