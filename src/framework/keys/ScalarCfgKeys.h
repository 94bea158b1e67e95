/*
 * Gives six plain value types their own config key by joining CfgKey to the matching LocalSave
 * calls. A key is built from its store name and a default, then runs InitVal; SaveVal and LoadVal
 * are the two hooks through which a value reaches or leaves LocalSave. The classes hold no state
 * of their own and differ just in value type and stored form.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/keys/CfgKey.h"
#include "framework/keys/LocalSave.h"

namespace Brisk {

/// Stored as an int.
class IntCfgKey : public CfgKey<std::int32_t> {
public:
    // InitVal is called in this body and not left to the CfgKey constructor, because a virtual
    // call made while the base is being built would not reach the overrides below.
    IntCfgKey(std::string key, std::int32_t defalutVal) : CfgKey(std::move(key), defalutVal) { InitVal(); }

protected:
    void SaveVal(const std::string& key, const std::int32_t& val) override { LocalSave::SetInt(key, val); }
    std::int32_t LoadVal(const std::string& key, const std::int32_t& defaultVal) override {
        // The default is handed on, so the choice between stored value and default is made in
        // LocalSave.
        return LocalSave::GetInt(key, defaultVal);
    }
};

/// Stored as int 1 or 0; reads true only for a stored 1.
class BoolCfgKey : public CfgKey<bool> {
public:
    BoolCfgKey(std::string key, bool defalutVal) : CfgKey(std::move(key), defalutVal) { InitVal(); }

protected:
    void SaveVal(const std::string& key, const bool& val) override { LocalSave::SetBool(key, val); }
    bool LoadVal(const std::string& key, const bool& defaultVal) override {
        return LocalSave::GetBool(key, defaultVal);
    }
};

/// Stored as a float.
class FloatCfgKey : public CfgKey<float> {
public:
    FloatCfgKey(std::string key, float defalutVal) : CfgKey(std::move(key), defalutVal) { InitVal(); }

protected:
    void SaveVal(const std::string& key, const float& val) override { LocalSave::SetFloat(key, val); }
    float LoadVal(const std::string& key, const float& defaultVal) override {
        return LocalSave::GetFloat(key, defaultVal);
    }
};

/// Stored as text with 15 significant digits, so more precise values come back rounded;
/// infinities and NaN survive as "Infinity", "-Infinity" and "NaN".
class DoubleCfgKey : public CfgKey<double> {
public:
    DoubleCfgKey(std::string key, double defalutVal) : CfgKey(std::move(key), defalutVal) { InitVal(); }

protected:
    void SaveVal(const std::string& key, const double& val) override { LocalSave::SetDouble(key, val); }
    // A 16-digit value such as 1234567890123456 comes back as 1234567890123460.
    double LoadVal(const std::string& key, const double& defaultVal) override {
        return LocalSave::GetDouble(key, defaultVal);
    }
};

/// Stored as decimal text.
class LongCfgKey : public CfgKey<std::int64_t> {
public:
    LongCfgKey(std::string key, std::int64_t defalutVal) : CfgKey(std::move(key), defalutVal) { InitVal(); }

protected:
    // Text keeps the full 64-bit range: 3000000000 is past 2147483647, the largest value an
    // IntCfgKey can hold.
    void SaveVal(const std::string& key, const std::int64_t& val) override { LocalSave::SetLong(key, val); }
    std::int64_t LoadVal(const std::string& key, const std::int64_t& defaultVal) override {
        return LocalSave::GetLong(key, defaultVal);
    }
};

/// Stored as a string.
class StringCfgKey : public CfgKey<std::string> {
public:
    // Both strings are moved from here, so the body must not read the parameters again.
    StringCfgKey(std::string key, std::string defalutVal) : CfgKey(std::move(key), std::move(defalutVal)) {
        InitVal();
    }

protected:
    void SaveVal(const std::string& key, const std::string& val) override { LocalSave::SetString(key, val); }
    std::string LoadVal(const std::string& key, const std::string& defaultVal) override {
        return LocalSave::GetString(key, defaultVal);
    }
};

}  // namespace Brisk
