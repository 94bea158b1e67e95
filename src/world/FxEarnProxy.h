#pragma once

#include <string>

#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "world/FlyTxt.h"

namespace Kiln {

/// The flat "+amount" text over a ball that earned; it lives 2 s, then goes back to the pool and
/// tells its parent.
class FxEarnProxy : public engine::Component, public IFlyTxtChild {
public:
    void SetData(double gain, IFlyTxtParent* clearAction) override;
    void ClearData() override;

    std::string mPreStr = "+";
    /// The text the world-space label shows.
    std::string txtEarn;
    IFlyTxtParent* OnClear = nullptr;

private:
    engine::Routine ClearLater();
    /// The label of the child "Text (TMP)", looked up on first use.
    engine::TextMesh* Label();

    engine::TextMesh* mLabel = nullptr;
    engine::RoutineHandle mRoutine;
};

}  // namespace Kiln
