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

}  // namespace Kiln
