#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Brisk {

/// The version label: shows the build's version, and from the seventh tap on every tap opens
/// the on-screen log (for testers on a device without a console).
class Version : public engine::Component {
public:
    int clickTimes = 0;

    ~Version() override;
    void AddClickTimes();
    void Start() override;

private:
    void ShowLabel();
    /// The label follows a change of language made while it is shown.
    engine::Signal<>::Token mLanguageToken = 0;
};

}  // namespace Brisk
