#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/keys/ListCfgKeys.h"
#include "framework/messages/LogicEvents.h"
#include "framework/singleton/LogicSingleton.h"
#include "meta/ReportEventItem.h"

namespace Kiln {

/// A local progress recorder for the first hour of play: when each kind of event happened, and the
/// coin total and base income at every play-time step. Only created when the launch switches it on.
class ReportMgr : public Brisk::LogicSingleton<ReportMgr> {
public:
    static inline bool IsEnabled = false;
    static inline float RecoredSecs = 3600.f;
    static constexpr const char* ReportType_UnlockFloor = "UnlockFloor";
    static constexpr const char* ReportType_UpgradeFloor = "UpgradeFloor";
    static constexpr const char* ReportType_UpgradeIncome = "UpgradeIncome";
    static constexpr const char* ReportType_AddHero = "AddHero";
    static constexpr const char* ReportType_MergeHero = "MergeHero";

    std::unique_ptr<Brisk::DoubleListCfgKey> mHistoryCoins;
    std::unique_ptr<Brisk::DoubleListCfgKey> mHistoryIncomes;
    std::unique_ptr<Brisk::StrListCfgKey> mReportEventKeys;
    std::map<std::string, std::unique_ptr<ReportEventItem>> mReportEvents;

    void Init() override;
    ~ReportMgr() override;
    void Clear() {}
    void LogicUpdate() {}

    void LoadReports();
    ReportEventItem& GetOrCreateReport(const std::string& eventType);
    static bool IsEnableRecord();
    void OnPlayTimeChange(const Brisk::LGPlayTimeChange& evt);
    void OnReportEvent(const Brisk::LGEventReportEvent& evt);
    void DebugHistory() const;
};

}  // namespace Kiln
