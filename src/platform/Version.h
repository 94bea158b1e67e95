#pragma once

#include "engine/scene/Component.h"

namespace Brisk {

/// The version label: shows the build's version, and from the seventh tap on every tap opens
/// the on-screen log (for testers on a device without a console).
class Version : public engine::Component {
public:
    int clickTimes = 0;

    void AddClickTimes();
    void Start() override;
};

}  // namespace Brisk
