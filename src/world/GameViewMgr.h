#pragma once

#include "data/GameStatus.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/messages/BroadcastCallBack.h"
#include "framework/messages/KilnEvents.h"
#include "framework/messages/LogicEvents.h"

namespace Kiln {

class Factory;
class FactoryInfo;

/// Shows the current factory: creates its view once the game is ready, swaps it when the
/// current factory changes and hands the model's events for the shown factory to it.
class GameViewMgr : public engine::Component {
public:
    void Init();
    void LogicUpdate();
    void InitFactory();
    Factory* CreateView(FactoryInfo* factoryInfo);
    void OnFactoryChange(const Brisk::BroadcastArgs& args);

    bool IsInited() const { return mInited; }
    /// The view manager set up last and not yet destroyed (null before any): the windows reach the
    /// shown factory through it.
    static GameViewMgr* Current() { return sCurrent; }
    /// How many times a factory was set up (tools and tests read it).
    int SetUpCount() const { return mSetUpCount; }

    void OnDestroy() override;

    Factory* mCurFacView = nullptr;

private:
    void OnStatusChange(const GameStatusData& data);
    void Listen(bool listen);
    /// The shown view when `factoryID` is the factory it shows.
    Factory* ViewOf(int factoryID) const;
    void SetUp(Factory& view, FactoryInfo* info);
    void OnFactoryUpLevel(const Brisk::LGEventFactoryUpLevel& evt);
    void OnEarnCoin(const Brisk::LGEventEarnCoin& evt);
    void OnAddHero(const Brisk::LGEventAddHero& evt);
    void OnReloadHero(const LGEventReloadHero& evt);
    void OnMergeHero(const Brisk::LGEventMergeHero& evt);
    void OnReloadLayout(const LGEventReloadLayout& evt);
    void OnAddPin(const LGEventAddPin& evt);

    static inline GameViewMgr* sCurrent = nullptr;
    bool mInited = false;
    int mSetUpCount = 0;
    engine::Signal<const GameStatusData&>::Token mStatusToken = 0;
};

}  // namespace Kiln
