/*
 * Drives the scene, physics, routines and tweens through one fixed order per frame, combining a
 * scene it owns with process-wide singletons. The clock advances right after the Events stage, so
 * later steps work with the new frame's delta. Teardown announces the quit while the scene still
 * exists, and only then clears the shared systems around its destruction.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/io/WebRequest.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Engine::Engine(EngineConfig config) : mConfig(config), mScene(std::make_unique<Scene>()) {
    mScene->MakeActive();
    sCurrent = this;
    mFocusToken =
        Application::OnFocusChanged().Connect([this](bool focus) { mScene->DeliverApplicationFocus(focus); });
}

Engine::~Engine() {
    Shutdown();
    // No request result may arrive once the scene that waits for it is gone.
    WebRequest::Shutdown();
    Application::OnFocusChanged().Disconnect(mFocusToken);
    RoutineScheduler::Instance().Clear();
    TweenManager::Instance().Clear();
    mScene.reset();
    // Drops routines scheduled while the scene was being destroyed, which the earlier Clear ran
    // too soon to catch.
    RoutineScheduler::Instance().Clear();
    PhysicsWorld::Instance().Clear();
    // Another engine may have made itself current since, and its pointer must survive.
    if (sCurrent == this) sCurrent = nullptr;
}

void Engine::AddStageHook(FrameStage stage, std::function<void()> hook) {
    mHooks[static_cast<std::size_t>(stage)].push_back(std::move(hook));
}

void Engine::RunStage(FrameStage stage) {
    for (auto& hook : mHooks[static_cast<std::size_t>(stage)])
        hook();
}

void Engine::RunFixedSteps() {
    // With a 0.02 s step and an empty accumulator, a 0.05 s frame runs two steps and carries about
    // 0.01 s into the next frame. A 0.2 s frame stops at the default limit of five steps, and the
    // remaining 0.1 s is dropped.
    mFixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    mFixedStepsLastFrame = 0;
    while (mFixedAccumulator >= step && mFixedStepsLastFrame < mConfig.maxFixedStepsPerFrame) {
        mFixedAccumulator -= step;
        ++mFixedStepsLastFrame;
        PhysicsWorld::Instance().Step(static_cast<float>(step));
        RunStage(FrameStage::FixedStep);
    }
    // A frame longer than the step budget drops the rest instead of spiralling.
    if (mFixedAccumulator >= step) mFixedAccumulator = 0.0;
}

bool Engine::RunFrame(float unscaledDelta) {
    mScene->MakeActive();
    RunStage(FrameStage::Events);
    Time::Advance(unscaledDelta);
    MainThreadDispatcher::Drain();
    RunFixedSteps();
    mScene->RunStartAndUpdate();
    RoutineScheduler::Instance().ResumeAfterUpdate();
    TweenManager::Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    RunStage(FrameStage::Tweens);
    mScene->RunLateUpdate();
    RunStage(FrameStage::Render);
    RoutineScheduler::Instance().ResumeEndOfFrame();
    mScene->EndFrame();
    return !Application::QuitRequested();
}

void Engine::RunFor(double gameSeconds, float delta) {
    const double end = Time::GameTime() + gameSeconds;
    while (Time::GameTime() < end && RunFrame(delta)) {
        if (Time::TimeScale() <= 0.f) break;  // frozen time would never reach the end
    }
}

void Engine::RunFrames(int frames, float delta) {
    // The condition itself runs the frame, so a quit request ends the loop after a complete frame.
    for (int i = 0; i < frames && RunFrame(delta); ++i) {
    }
}

void Engine::Shutdown() {
    if (mShutDown) return;
    // Set before the notifications, so a listener that calls Shutdown again returns at once, and
    // so does the destructor after an explicit call.
    mShutDown = true;
    mScene->DeliverApplicationQuit();
    Application::NotifyQuitting();
}

}  // namespace engine
