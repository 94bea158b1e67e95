#include <algorithm>
#include <numeric>

#include "economy/FactoryInfo.h"
#include "economy/MetaSeams.h"
#include "framework/util/Util.h"

namespace Kiln {

namespace {
/// Lap counts stop growing once they pass this.
constexpr int kMaxCompletionTimes = 99999999;
/// Levels a deputy round keeps counters for; the shipped boards never reach beyond.
constexpr std::size_t kDeputyLevels = 8;
}  // namespace

void FactoryInfo::SetHeroCompletionTimes(int level, int val) {
    if (level < 1) return;
    mKeyHeroCompletionTimes.EditVal([level, val](std::vector<int>& counts) {
        if (counts.size() < static_cast<std::size_t>(level)) counts.resize(level, 0);
        int& entry = counts[level - 1];
        if (!(val > 0 && entry > kMaxCompletionTimes)) entry += val;
    });
}

int FactoryInfo::GetHeroCompletionTimes() const {
    const std::vector<int>& counts = mKeyHeroCompletionTimes.Val();
    return std::accumulate(counts.begin(), counts.end(), 0);
}

int FactoryInfo::GetHeroCompletionTimes(int level) const {
    const std::vector<int>& counts = mKeyHeroCompletionTimes.Val();
    if (level < 1 || counts.size() < static_cast<std::size_t>(level)) return 0;
    return counts[level - 1];
}

// A round drawn on an earlier visit and never settled still holds level keys and price observers.
void FactoryInfo::EnterDeputyGamePlay() {
    ClearDeputyHeroInfo();
    MetaSeams::EnterDeputyArea();
    mEnterExtraGameTimes.SetVal(mEnterExtraGameTimes.Val() + 1);
}

float FactoryInfo::mMaxHeroNumPerRound() const {
    return mMaxHeroNumPerRoundAtInit +
           mAddMaxHeroNumPerUpgrade * static_cast<float>(mHeroNumUpgradeTimes.Val());
}

bool FactoryInfo::mIsCanUpgradeMaxHeroNumPerRound() const {
    return mHeroNumUpgradeTimes.Val() < mMaxHeroNumUpgradeTimes;
}

void FactoryInfo::UpgradeHeroNumPerRound() {
    mHeroNumUpgradeTimes.SetVal(mHeroNumUpgradeTimes.Val() + 1);
}

void FactoryInfo::CreateDeputyHeroes() {
    const std::vector<int> laps = mKeyHeroCompletionTimes.Val();
    // Laps above level 8 cannot occur with the shipped boards; they simply get counters too.
    std::vector<int> taken(std::max(kDeputyLevels, laps.size()), 0);
    const int total = GetHeroCompletionTimes();
    const int maxIndex = static_cast<int>(laps.size()) - 1;
    for (int i = 0; static_cast<float>(i) < mMaxHeroNumPerRound() && i < total; ++i) {
        int index = Brisk::Util::RangeWithMax(0, maxIndex);
        while (taken[index] >= laps[index])
            index = Brisk::Util::RangeWithMax(0, maxIndex);
        SummonDeputyHero(index + 1);
        ++taken[index];
    }
    MetaSeams::CreateDeputyHeroViews();
}

HeroInfo* FactoryInfo::SummonDeputyHero(int level) {
    auto hero = std::make_unique<HeroInfo>(this, -1);
    hero->SetLevel(level);
    mDeputyHeroList.push_back(std::move(hero));
    return mDeputyHeroList.back().get();
}

void FactoryInfo::ClearDeputyHeroInfo() {
    for (const auto& hero : mDeputyHeroList)
        hero->ClearData();
    mDeputyHeroList.clear();
}

}  // namespace Kiln
