#pragma once

#include "world/PointerSource.h"

namespace Kiln {

/// The player's real pointer: the engine input (mouse or first touch), with taps on the UI layers
/// kept from the world.
class InputPointerSource : public PointerSource {
public:
    bool Pressed() override;
    bool Held() override;
    bool Released() override;
    engine::Vec2 Position() override;
    bool OverUI() override;
};

}  // namespace Kiln
