/*
 * Records early play into saved lists, driven by two messages. Each play-time message appends the
 * coin total and the base income, and each report event adds the current play second to the
 * recorder of its kind. Both handlers stop once IsEnableRecord turns false. The kind names are
 * saved in a list of their own, from which Init rebuilds the recorders.
 */
#include "meta/ReportMgr.h"

#include <cmath>

#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/PlayTimeMgr.h"
#include "engine/core/Log.h"
#include "framework/messages/EventManager.h"

namespace Kiln {

namespace {
void Append(Brisk::DoubleListCfgKey& key, double value) {
    std::vector<double> values = key.Val();
    values.push_back(std::nearbyint(value));  // the default rounding mode: halves to even
    key.SetVal(std::move(values));
}

std::string Joined(const std::vector<double>& values) {
    std::string text;
    for (double v : values) {
        if (!text.empty()) text += ',';
        // The cast drops the decimals that to_string would print for a double.
        text += std::to_string(static_cast<long long>(v));
    }
    return text;
}
}  // namespace

void ReportMgr::Init() {
    mReportEventKeys =
        std::make_unique<Brisk::StrListCfgKey>("ReportMgr_ReportKeys", std::vector<std::string>{});
    // Needs the key list created just above; the history keys in turn must exist before the
    // listeners can fire.
    LoadReports();
    mHistoryCoins =
        std::make_unique<Brisk::DoubleListCfgKey>("ReportMgr_HistoryCoins", std::vector<double>{});
    mHistoryIncomes =
        std::make_unique<Brisk::DoubleListCfgKey>("ReportMgr_HistoryIncomes", std::vector<double>{});
    Brisk::EventManager::AddListener(this, &ReportMgr::OnPlayTimeChange);
    Brisk::EventManager::AddListener(this, &ReportMgr::OnReportEvent);
    IsEnabled = true;
}

ReportMgr::~ReportMgr() {
    IsEnabled = false;
    Brisk::EventManager::RemoveListener(this, &ReportMgr::OnPlayTimeChange);
    Brisk::EventManager::RemoveListener(this, &ReportMgr::OnReportEvent);
}

void ReportMgr::LoadReports() {
    for (const std::string& kind : mReportEventKeys->Val())
        mReportEvents.emplace(kind, std::make_unique<ReportEventItem>(kind));
}

ReportEventItem& ReportMgr::GetOrCreateReport(const std::string& eventType) {
    auto found = mReportEvents.find(eventType);
    if (found != mReportEvents.end()) return *found->second;
    auto& item = mReportEvents[eventType] = std::make_unique<ReportEventItem>(eventType);
    std::vector<std::string> kinds = mReportEventKeys->Val();
    kinds.push_back(eventType);
    // Without its name in this list, a kind's saved times would not be loaded after a restart.
    mReportEventKeys->SetVal(std::move(kinds));
    return *item;
}

bool ReportMgr::IsEnableRecord() {
    // The limit itself is excluded: with RecoredSecs at 3600, second 3600 is no longer recorded.
    return PlayTimeMgr::HasInstance() && PlayTimeMgr::Instance()->mPlaySecs() < RecoredSecs;
}

void ReportMgr::OnPlayTimeChange(const Brisk::LGPlayTimeChange&) {
    if (!IsEnableRecord()) return;
    // Both lists grow in the same call, so equal positions belong to the same play-time step.
    Append(*mHistoryCoins, CoinMgr::Instance()->mCoinBean()->mTotalCoin());
    Append(*mHistoryIncomes, FactoryMgr::Instance().IncomeBasePerSec());
}

void ReportMgr::OnReportEvent(const Brisk::LGEventReportEvent& evt) {
    if (!IsEnableRecord()) return;
    // IsEnableRecord has already checked that PlayTimeMgr exists. The cast cuts to whole seconds,
    // so 59.9 is stored as 59.
    GetOrCreateReport(evt.mReportType).AddRecordTime(static_cast<int>(PlayTimeMgr::Instance()->mPlaySecs()));
}

void ReportMgr::DebugHistory() const {
    engine::Log::Info(Joined(mHistoryCoins->Val()));
    engine::Log::Info(Joined(mHistoryIncomes->Val()));
}

}  // namespace Kiln
