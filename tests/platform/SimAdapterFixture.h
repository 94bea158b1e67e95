#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/bridge/DesktopJavaBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "platform/AdapterVivoApk.h"
#include "platform/RemoteConfig.h"
#include "platform/sim/SimPhone.h"
#include "platform/sim/SimScreen.h"

namespace Brisk::test {

/// AdapterVivoApk with a configuration of the test's own.
class ConfiguredVivo : public AdapterVivoApk {
public:
    PlatformConfig cfg;
    const PlatformConfig* config() override { return &cfg; }
};

/// One answer an ad callback received, and on which thread.
struct Answer {
    int code;
    std::string message;
    std::thread::id thread;
};

/// An engine with the UI, the simulated phone as the Java bridge's backend (instant loads, a
/// scripted viewer) and the Android adapter over it. Frames are 1/60 s; after each frame the
/// phone's thread is left to finish what the frame asked of it, so every run is the same.
class SimAdapterTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr const char* kRewarded0 = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
    static constexpr const char* kRewarded1 = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
    static constexpr const char* kBanner0 = "cccccccccccccccccccccccccccccccc";
    static constexpr const char* kBanner1 = "dddddddddddddddddddddddddddddddd";
    static constexpr const char* kMediaId = "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee";

    void SetUp() override {
        engine::Time::Reset();
        engine::Application::Reset();
        engine::MainThreadDispatcher::Clear();
        engine::EventSystem::Instance().Reset();
        engine::Input::Reset();
        engine::Screen::SetSize(720, 1280);
        engineLoop = std::make_unique<engine::Engine>();
        engine::UiSystem::Install(*engineLoop);
        auto backend = std::make_unique<engine::DesktopJavaBackend>();
        sim = backend.get();
        SimOptions options;
        options.loadSeconds = 0.0;
        options.viewer = SimViewer::Watch;
        phone = SimPhone::Install(*backend, options);
        engine::JavaBridge::SetBackend(std::move(backend));
        vivo = std::make_unique<ConfiguredVivo>();
        vivo->cfg.RewardedId = {kRewarded0, kRewarded1};
        vivo->cfg.BannerId = {kBanner0, kBanner1};
        vivo->cfg.InterstitialId = {"ffffffffffffffffffffffffffffffff"};
        vivo->cfg.CustomId = {"99999999999999999999999999999999"};
        vivo->cfg.AdAppId = kMediaId;
        vivo->cfg.ProjectID = "P20417";
        vivo->cfg.PublisherServer = "https://publisher.example";
    }

    void TearDown() override {
        vivo.reset();
        engine::JavaBridge::SetBackend(nullptr);
        phone.reset();
        engine::MainThreadDispatcher::Clear();
        engineLoop.reset();
        engine::RoutineScheduler::Instance().Clear();
        engine::EventSystem::Instance().Reset();
        engine::Input::Reset();
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::Application::Reset();
        engine::Time::Reset();
    }

    /// One frame, then the phone's thread settles (bounded).
    void Frame() {
        engineLoop->RunFrame(kFrame);
        ASSERT_TRUE(sim->uiThread().WaitIdle(5.0)) << "the phone's thread did not settle";
    }
    /// Frames until `done` holds or `seconds` of game time passed; answers done().
    bool RunUntil(const std::function<bool()>& done, double seconds = 30.0) {
        const double end = engine::Time::UnscaledTime() + seconds;
        while (!done() && engine::Time::UnscaledTime() < end)
            Frame();
        return done();
    }
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    /// Runs the adapter's start to its end.
    void StartSdk() {
        engine::RoutineHandle handle = engine::RoutineScheduler::Instance().Start(nullptr, vivo->init());
        ASSERT_TRUE(RunUntil([&] { return !engine::RoutineScheduler::Instance().IsRunning(handle); }));
    }

    /// A callback that records every answer it gets.
    AdCallback Record(std::vector<Answer>& into) {
        return [&into](int code, const std::string& message) {
            into.push_back({code, message, std::this_thread::get_id()});
        };
    }

    std::vector<std::string> Journal() const { return sim->Journal(); }
    int Count(const std::string& entryStart) const {
        const std::vector<std::string> journal = Journal();
        return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const std::string& e) {
            return e.rfind(entryStart, 0) == 0;
        }));
    }
    /// The journal entries that start with one of `starts`, in order.
    std::vector<std::string> Only(std::initializer_list<const char*> starts) const {
        std::vector<std::string> kept;
        for (const std::string& e : Journal())
            for (const char* s : starts)
                if (e.rfind(s, 0) == 0) kept.push_back(e);
        return kept;
    }
    SimScreen& Screen() { return *SimScreen::Get(); }

    engine::LogCapture log;
    std::unique_ptr<engine::Engine> engineLoop;
    engine::DesktopJavaBackend* sim = nullptr;
    std::shared_ptr<SimPhone> phone;
    std::unique_ptr<ConfiguredVivo> vivo;
};

}  // namespace Brisk::test
