#pragma once

#include <memory>
#include <string>

#include "framework/keys/ListCfgKeys.h"

namespace Kiln {

/// The play seconds at which one kind of game event happened, in order, kept in the save.
class ReportEventItem {
public:
    explicit ReportEventItem(std::string eventType);

    std::string mEventType;
    std::unique_ptr<Brisk::IntListCfgKey> mDatas;

    void AddRecordTime(int secs);
    /// 1-based position of the first record r with r / step (whole) equal to playTime / step; 0 when
    /// there is none or the step is not positive.
    int Playtime2Val(float playTime, int step) const;
};

}  // namespace Kiln
