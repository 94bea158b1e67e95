#pragma once

#include <string>
#include <utility>

#include "framework/keys/CfgKey.h"
#include "framework/keys/LocalSave.h"
#include "framework/keys/RewardType.h"

namespace Kiln {

/// Stored as the member's int. A stored 0 or 1 reads as Coin or Item; any other int reads as
/// Diamond, so an unknown value from an older or newer save still pays something.
class RewardTypeCfgKey : public Brisk::CfgKey<RewardType> {
public:
    RewardTypeCfgKey(std::string key, RewardType defalutVal) : CfgKey(std::move(key), defalutVal) {
        InitVal();
    }

    static RewardType FromStored(std::int32_t stored) {
        if (stored == static_cast<std::int32_t>(RewardType::Coin)) return RewardType::Coin;
        if (stored == static_cast<std::int32_t>(RewardType::Item)) return RewardType::Item;
        return RewardType::Diamond;
    }

protected:
    void SaveVal(const std::string& key, const RewardType& val) override {
        Brisk::LocalSave::SetInt(key, static_cast<std::int32_t>(val));
    }
    RewardType LoadVal(const std::string& key, const RewardType& defaultVal) override {
        return FromStored(Brisk::LocalSave::GetInt(key, static_cast<std::int32_t>(defaultVal)));
    }
};

}  // namespace Kiln
