#pragma once

#include <concepts>
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/io/TextFormat.h"

namespace Brisk {

/// Static facade over the settings store, with the encodings every key uses: bools as int 1/0,
/// doubles and longs as "en-US" decimal text (a text that does not parse reads as 0).
class LocalSave {
public:
    static void DeleteAll();
    static bool HasKey(const std::string& key);

    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static void SetInt(const std::string& key, std::int32_t value);
    /// Keys made from an id or any object: its text form is the key.
    template <class K>
    requires(!std::convertible_to<const K&, std::string>) static std::int32_t
        GetInt(const K& key, std::int32_t defaultValue = 0) {
        return GetInt(TextOf(key), defaultValue);
    }
    template <class K>
    requires(!std::convertible_to<const K&, std::string>) static void SetInt(const K& key,
                                                                             std::int32_t value) {
        SetInt(TextOf(key), value);
    }

    static float GetFloat(const std::string& key, float defaultValue = 0.f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, std::string value);
    /// True exactly when the stored int is 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    static double GetDouble(const std::string& key, double defaultValue = 0.0);
    static void SetDouble(const std::string& key, double value);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static void SetLong(const std::string& key, std::int64_t value);

    /// The text form of a key object: numbers in the "en-US" style, anything else via operator<<.
    template <class K>
    static std::string TextOf(const K& key) {
        if constexpr (std::is_floating_point_v<K>) {
            return engine::text::DoubleToString(static_cast<double>(key));
        } else if constexpr (std::is_integral_v<K>) {
            return std::to_string(key);
        } else if constexpr (std::is_enum_v<K>) {
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        } else {
            std::ostringstream out;
            out << key;
            return out.str();
        }
    }
};

}  // namespace Brisk
