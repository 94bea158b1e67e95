#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class Scene;

/// The stages of one frame, in the order they run. Subsystems that arrive later (physics,
/// tweens, rendering, input backends) hook into their stage.
enum class FrameStage {
    Events,     // input edges, focus, quit request
    FixedStep,  // once per fixed physics step (0.02 s)
    Tweens,     // after routines
    Render,     // world camera, scene texts, UI canvases
    Count
};

struct EngineConfig {
    /// At most this many fixed steps per frame; the rest of a long frame's time is dropped.
    int maxFixedStepsPerFrame = 5;
};

/// The frame loop. It owns the scene and runs one frame as:
/// events, clocks, main-thread dispatcher, fixed steps, Start/Update, routines, tweens,
/// LateUpdate, render, end-of-frame routines and clean-up.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that is running, or nullptr.
    static Engine* Current() { return sCurrent; }

    Scene& scene() { return *mScene; }

    /// Runs one frame of `unscaledDelta` seconds; returns false once a quit was requested.
    bool RunFrame(float unscaledDelta);
    /// Runs frames of `delta` seconds until `gameSeconds` of scaled game time passed (or quit).
    void RunFor(double gameSeconds, float delta);
    void RunFrames(int frames, float delta);

    /// Adds work to a stage; hooks run in the order added.
    void AddStageHook(FrameStage stage, std::function<void()> hook);
    /// Work that physics must see move in its own time (the balls' laps), or none. It runs before
    /// each fixed step with the game time since its previous run, and once after the frame's last
    /// step with the rest of the frame, Time::DeltaTime() reading that piece meanwhile: it advances
    /// exactly the frame's time, in pieces of at most one step, whatever the frame rate.
    void SetSubStepHandler(std::function<void()> handler) { mSubStep = std::move(handler); }
    int FixedStepsLastFrame() const { return mFixedStepsLastFrame; }

    /// Raises OnApplicationQuit on the components and Application::OnQuitting, once.
    void Shutdown();

private:
    void RunStage(FrameStage stage);
    void RunFixedSteps();
    void RunSubStep(double seconds);

    EngineConfig mConfig;
    std::unique_ptr<Scene> mScene;
    std::array<std::vector<std::function<void()>>, static_cast<std::size_t>(FrameStage::Count)> mHooks;
    std::function<void()> mSubStep;
    double mFixedAccumulator = 0.0;
    int mFixedStepsLastFrame = 0;
    bool mShutDown = false;
    Signal<bool>::Token mFocusToken = 0;
    static inline Engine* sCurrent = nullptr;
};

}  // namespace engine
