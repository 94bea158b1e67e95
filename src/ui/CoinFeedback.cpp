#include "ui/CoinFeedback.h"

#include "framework/messages/CurrencyType.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "framework/messages/Send.h"

namespace Kiln {

void CoinFeedback(int count, const glm::vec3& from) {
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyCoin, {CurrencyType::Cash, from, count});
    Brisk::EventManager::Broadcast(Brisk::LGCoinFly(CurrencyType::Cash, from, count));
}

int FlyIconCount(double amount) {
    // Comparing as doubles first: a count of millions (or NaN) never reaches the int conversion.
    if (!(amount > 1.0)) return 1;
    return amount >= kMaxFlyIcons ? kMaxFlyIcons : static_cast<int>(amount);
}

}  // namespace Kiln
