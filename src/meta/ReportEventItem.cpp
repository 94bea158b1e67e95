/*
 * Stores the times of one event kind as a list under a save key built from its name, and finds a
 * record by its time step.
 */
#include "meta/ReportEventItem.h"

namespace Kiln {

ReportEventItem::ReportEventItem(std::string eventType)
    : mEventType(std::move(eventType)),
      mDatas(std::make_unique<Brisk::IntListCfgKey>("ReportMgr_Dynamic_" + mEventType,
                                                    std::vector<std::int32_t>{})) {}

void ReportEventItem::AddRecordTime(int secs) {
    std::vector<std::int32_t> records = mDatas->Val();
    records.push_back(secs);
    mDatas->SetVal(std::move(records));
}

int ReportEventItem::Playtime2Val(float playTime, int step) const {
    if (step <= 0) return 0;
    const float wanted = playTime / static_cast<float>(step);
    const std::vector<std::int32_t>& records = mDatas->Val();
    // With step 60 and playTime 120 a record of 130 matches, as 130 / 60 is 2 in whole numbers;
    // playTime 130 gives about 2.17 and matches nothing.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (static_cast<float>(records[i] / step) == wanted) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace Kiln
