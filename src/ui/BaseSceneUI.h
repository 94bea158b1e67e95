#pragma once

#include "engine/scene/Component.h"

namespace Kiln {

/// Base of scene panels that are shown and hidden as a whole; subclasses hook OnStart, OnShow
/// and OnHide.
class BaseSceneUI : public engine::Component {
public:
    bool mIsShow = false;

    void Start() override;
    /// Showing a shown panel warns ("BaseSceneUI <name> Show Again") and shows it again.
    void Show();
    void Hide();

protected:
    virtual void OnStart() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
};

}  // namespace Kiln
