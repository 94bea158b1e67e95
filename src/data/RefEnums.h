/*
 * Fixes the numbers of the enumerations used in table data and lists the member names by which a
 * cell can refer to them. RefBase::GetEnum and enumeration keys turn cell text into these values
 * through the engine's enum parsing, which the EnumNames specialisations serve. Nothing ties an
 * enumeration to its list automatically, so a new or renamed member has to be changed in both
 * places.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Kiln {

// Starts at 1, so a value-initialised FactoryType, which GetEnum returns after a failure, equals
// none of the members.
enum class FactoryType : std::int32_t { A = 1, B = 2, C = 3, D = 4, E = 5, F = 6 };
// Common is 0 and therefore also what a value-initialised UpgradeType holds.
enum class UpgradeType : std::int32_t { Common = 0, Epic = 1 };
// Values run from 0 to 7 without gaps. A value-initialised ProfitType reads as ConveyorSpeed, so
// it cannot be told from a real choice of that member.
enum class ProfitType : std::int32_t {
    ConveyorSpeed = 0,
    ProductPrice = 1,
    Revenue = 2,
    GoldProduct = 3,
    AutoCollectTime = 4,
    BoostTime = 5,
    ResearchCost = 6,
    FreeCash = 7
};
// Values leave a gap between 7 and 100. CheckMission accepts just 1 to 7 in the mission table, so
// Null and the members from DynamicMission up are refused there even though their names are listed
// for parsing. Renumbering a member across those bounds changes what the table may contain.
enum class MissionType : std::int32_t {
    Null = 0,
    T_ReachFactory = 1,
    T_ReachFloor = 2,
    T_SummonHeroTimes = 3,
    T_MergeHeroTimes = 4,
    T_UpgradeAttrTimes = 5,
    T_Earn = 6,
    T_Spend = 7,
    DynamicMission = 100,
    C_Earn = 101,
    C_Spend = 102,
    C_KillEnemyCount = 103,
    C_KillBossCount = 104,
    C_WinFloor = 105,
    C_MergeHeroTimes = 106,
    C_PlayTime = 107,
    C_AdClickCount = 108,
    C_AdClickMulti = 109
};
// Zero is a real item, TimeWarp, not an empty state.
enum class ItemType : std::int32_t { TimeWarp = 0, Boost = 1 };
// None takes 0, so a value-initialised TipGiftType means no gift.
enum class TipGiftType : std::int32_t { None = 0, Cash = 1, GoldProduct = 2 };
// Zero is the real member Upgrade; there is no member for the absence of a guide.
enum class TipGuideType : std::int32_t {
    Upgrade = 0,
    Research = 1,
    Achievement = 2,
    Mission = 3,
    Farm = 4,
    Shop = 5,
    GoldItem = 6,
    Spin = 7
};

}  // namespace Kiln

namespace engine {

// Specialisations must sit in the template's own namespace and be declared before their first use,
// so code that parses these enumerations has to include this header first.
template <>
struct EnumNames<Kiln::FactoryType> {
    using E = Kiln::FactoryType;
    // The array size is written by hand. Too many entries fail to compile, but too few leave
    // value-initialised entries at the end, so the number must change along with the list.
    static constexpr std::array<EnumEntry<E>, 6> kEntries{
        {{"A", E::A}, {"B", E::B}, {"C", E::C}, {"D", E::D}, {"E", E::E}, {"F", E::F}}};
};
template <>
struct EnumNames<Kiln::UpgradeType> {
    using E = Kiln::UpgradeType;
    static constexpr std::array<EnumEntry<E>, 2> kEntries{{{"Common", E::Common}, {"Epic", E::Epic}}};
};
template <>
struct EnumNames<Kiln::ProfitType> {
    using E = Kiln::ProfitType;
    // Entries pair a name with its member explicitly, so the parsed number comes from the
    // enumeration and not from the position in this list.
    static constexpr std::array<EnumEntry<E>, 8> kEntries{{{"ConveyorSpeed", E::ConveyorSpeed},
                                                           {"ProductPrice", E::ProductPrice},
                                                           {"Revenue", E::Revenue},
                                                           {"GoldProduct", E::GoldProduct},
                                                           {"AutoCollectTime", E::AutoCollectTime},
                                                           {"BoostTime", E::BoostTime},
                                                           {"ResearchCost", E::ResearchCost},
                                                           {"FreeCash", E::FreeCash}}};
};
template <>
struct EnumNames<Kiln::MissionType> {
    using E = Kiln::MissionType;
    // Position and value part ways here: DynamicMission is the ninth entry but has the value 100,
    // so an index into this array must not be used as a mission type.
    static constexpr std::array<EnumEntry<E>, 18> kEntries{{{"Null", E::Null},
                                                            {"T_ReachFactory", E::T_ReachFactory},
                                                            {"T_ReachFloor", E::T_ReachFloor},
                                                            {"T_SummonHeroTimes", E::T_SummonHeroTimes},
                                                            {"T_MergeHeroTimes", E::T_MergeHeroTimes},
                                                            {"T_UpgradeAttrTimes", E::T_UpgradeAttrTimes},
                                                            {"T_Earn", E::T_Earn},
                                                            {"T_Spend", E::T_Spend},
                                                            {"DynamicMission", E::DynamicMission},
                                                            {"C_Earn", E::C_Earn},
                                                            {"C_Spend", E::C_Spend},
                                                            {"C_KillEnemyCount", E::C_KillEnemyCount},
                                                            {"C_KillBossCount", E::C_KillBossCount},
                                                            {"C_WinFloor", E::C_WinFloor},
                                                            {"C_MergeHeroTimes", E::C_MergeHeroTimes},
                                                            {"C_PlayTime", E::C_PlayTime},
                                                            {"C_AdClickCount", E::C_AdClickCount},
                                                            {"C_AdClickMulti", E::C_AdClickMulti}}};
};
template <>
struct EnumNames<Kiln::ItemType> {
    using E = Kiln::ItemType;
    static constexpr std::array<EnumEntry<E>, 2> kEntries{{{"TimeWarp", E::TimeWarp}, {"Boost", E::Boost}}};
};
template <>
struct EnumNames<Kiln::TipGiftType> {
    using E = Kiln::TipGiftType;
    // GoldProduct is 2 here but 3 in ProfitType; the local alias E keeps the entry bound to the
    // right enumeration.
    static constexpr std::array<EnumEntry<E>, 3> kEntries{
        {{"None", E::None}, {"Cash", E::Cash}, {"GoldProduct", E::GoldProduct}}};
};
template <>
struct EnumNames<Kiln::TipGuideType> {
    using E = Kiln::TipGuideType;
    static constexpr std::array<EnumEntry<E>, 8> kEntries{{{"Upgrade", E::Upgrade},
                                                           {"Research", E::Research},
                                                           {"Achievement", E::Achievement},
                                                           {"Mission", E::Mission},
                                                           {"Farm", E::Farm},
                                                           {"Shop", E::Shop},
                                                           {"GoldItem", E::GoldItem},
                                                           {"Spin", E::Spin}}};
};

}  // namespace engine

#include "framework/keys/RewardType.h"

namespace engine {

// RewardType comes from the framework header included just above. That include stands between the
// two engine blocks because inside one its declarations would land in the wrong namespace.
template <>
struct EnumNames<Kiln::RewardType> {
    using E = Kiln::RewardType;
    // CheckMission accepts just Coin for missions, although all three names are listed here.
    static constexpr std::array<EnumEntry<E>, 3> kEntries{
        {{"Coin", E::Coin}, {"Item", E::Item}, {"Diamond", E::Diamond}}};
};

}  // namespace engine
