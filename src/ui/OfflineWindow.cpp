#include "ui/OfflineWindow.h"

#include <string>

#include "economy/OfflineIncome.h"
#include "engine/core/Log.h"
#include "framework/util/Util.h"
#include "ui/WindowMgr.h"

namespace Kiln {

void OfflineWindow::OpenWindow(std::int64_t secs) {
    IOfflineIncome* income = IOfflineIncome::Instance();
    const double reward = income ? income->IncomeBasePerSec() * static_cast<double>(secs) : 0.0;
    if (reward <= 0.0) return;
    sLastSeconds = secs;
    sLastReward = reward;
    engine::Log::Info("OfflineWindow " + std::to_string(secs) + " s offers " + Brisk::Util::ShortStr(reward));
    Brisk::WindowMgr::Instance().OpenWindow("OfflineWindow");
}

}  // namespace Kiln
