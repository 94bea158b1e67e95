#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <json/value.h>

#include "framework/keys/CfgKey.h"

namespace Brisk {

/// The list texts the list keys store.
namespace ListText {
/// Elements joined with ",,".
std::string JoinStrings(const std::vector<std::string>& list);
/// Splits at every ",,", keeping empty pieces: "" gives [""].
std::vector<std::string> SplitStrings(std::string_view text);
std::string JoinInts(const std::vector<std::int32_t>& list);
std::string JoinDoubles(const std::vector<double>& list);
/// Pieces between "," that do not parse are dropped.
std::vector<std::int32_t> SplitInts(std::string_view text);
std::vector<double> SplitDoubles(std::string_view text);
/// Empty or only white space: the number lists read such a text as their default.
bool IsBlank(std::string_view text);
}  // namespace ListText

/// Stored as one string, elements joined with ",,". An absent entry reads as the default list.
class StrListCfgKey : public CfgKey<std::vector<std::string>> {
public:
    StrListCfgKey(std::string key, std::vector<std::string> defalutVal);

protected:
    void SaveVal(const std::string& key, const std::vector<std::string>& val) override;
    std::vector<std::string> LoadVal(const std::string& key,
                                     const std::vector<std::string>& defaultVal) override;
};

/// Stored as decimal ints joined with ","; an absent or blank entry reads as the default list.
class IntListCfgKey : public CfgKey<std::vector<std::int32_t>> {
public:
    IntListCfgKey(std::string key, std::vector<std::int32_t> defalutVal);

protected:
    void SaveVal(const std::string& key, const std::vector<std::int32_t>& val) override;
    std::vector<std::int32_t> LoadVal(const std::string& key,
                                      const std::vector<std::int32_t>& defaultVal) override;
};

/// Stored as double texts joined with ","; an absent or blank entry reads as the default list.
class DoubleListCfgKey : public CfgKey<std::vector<double>> {
public:
    DoubleListCfgKey(std::string key, std::vector<double> defalutVal);

protected:
    void SaveVal(const std::string& key, const std::vector<double>& val) override;
    std::vector<double> LoadVal(const std::string& key, const std::vector<double>& defaultVal) override;
};

/// Stored as a compact JSON array; an absent entry, or one that is not a JSON array, reads as the
/// default list (the latter with a warning).
class ListCfgKey : public CfgKey<std::vector<Json::Value>> {
public:
    ListCfgKey(std::string key, std::vector<Json::Value> defalutVal);

protected:
    void SaveVal(const std::string& key, const std::vector<Json::Value>& val) override;
    std::vector<Json::Value> LoadVal(const std::string& key,
                                     const std::vector<Json::Value>& defaultVal) override;
};

}  // namespace Brisk
