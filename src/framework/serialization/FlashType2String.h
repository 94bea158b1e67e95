#pragma once

#include <string>

#include "framework/messages/FlashTxtType.h"
#include "framework/serialization/SerializableDictionary.h"

namespace Brisk {

/// Flash-text kind -> its text; authored in the scene.
class FlashType2String : public SerializableDictionary<FlashTxtType, std::string> {
public:
    using SerializableDictionary<FlashTxtType, std::string>::SerializableDictionary;
};

}  // namespace Brisk
