#pragma once

#include "data/GameStatus.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/messages/BroadcastCallBack.h"

namespace Kiln {

/// Shows the current factory: board, heroes, merges, the deputy area. The scene arrives with the
/// world; until then this runs the model side of setting a factory up (the coin top-up and the
/// carry-over on every factory change), so the economy behaves as it will with pictures.
class GameViewMgr : public engine::Component {
public:
    void Init();
    void LogicUpdate() {}
    bool IsInited() const { return mInited; }
    /// How many times a factory was set up (tools and tests read it).
    int SetUpCount() const { return mSetUpCount; }

    void OnDestroy() override;

private:
    void OnStatusChange(const GameStatusData& data);
    void OnFactoryChange(const Brisk::BroadcastArgs& args);
    void SetData();

    bool mInited = false;
    bool mShowing = false;
    int mSetUpCount = 0;
    engine::Signal<const GameStatusData&>::Token mStatusToken = 0;
};

}  // namespace Kiln
