#pragma once

#include "framework/singleton/TzSceneSingleton.h"

namespace Kiln {

/// Taps and drags on the game area. Input arrives with the world and the window backend.
class UserDrag : public Brisk::TzSceneSingleton<UserDrag> {
public:
    void LogicUpdate() {}
};

}  // namespace Kiln
