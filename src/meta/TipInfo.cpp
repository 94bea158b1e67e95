/*
 * Publishes a tip as a message, marking it out first so that a receiver may already give it back.
 */
#include "meta/TipInfo.h"

#include <any>

#include "framework/messages/Send.h"

namespace Kiln {

void AnnounceTip(TipInfo* tip) {
    tip->MarkOut();
    Brisk::Send::SendMsg(Brisk::SendType::ShowTip, {std::any(tip)});
}

}  // namespace Kiln
