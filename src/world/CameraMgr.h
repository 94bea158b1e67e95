#pragma once

#include "framework/singleton/TzSceneSingleton.h"

namespace Kiln {

/// The game camera's manager. The camera rig arrives with the world; until then it keeps the
/// values the game hands it so that the rules around it run.
class CameraMgr : public Brisk::TzSceneSingleton<CameraMgr> {
public:
    void Init() { mInited = true; }
    void LogicUpdate() {}
    /// Zoom of the scene while the player taps (1 = none).
    void ScaleScene(float scale) { mSceneScale = scale; }
    float SceneScale() const { return mSceneScale; }
    bool IsInited() const { return mInited; }

private:
    float mSceneScale = 1.f;
    bool mInited = false;
};

}  // namespace Kiln
