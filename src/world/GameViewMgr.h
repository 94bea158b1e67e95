#pragma once

#include "engine/scene/Component.h"

namespace Kiln {

/// Shows the current factory: board, heroes, merges, the deputy area. The view arrives with the
/// world; until then the model runs on its own and this only marks that it was set up.
class GameViewMgr : public engine::Component {
public:
    void Init() { mInited = true; }
    void LogicUpdate() {}
    bool IsInited() const { return mInited; }

private:
    bool mInited = false;
};

}  // namespace Kiln
