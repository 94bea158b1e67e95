#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/WebRequest.h"
#include "engine/routine/RoutineScheduler.h"
#include "fixtures/LoopbackServer.h"
#include "fixtures/RunUntil.h"
#include "platform/AdapterBase.h"
#include "platform/RemoteConfig.h"

namespace Kiln::test {

/// An adapter with the build identity and launch options a test chooses.
class ScriptedAdapter : public Brisk::AdapterBase {
public:
    ScriptedAdapter() {
        identity.ProjectNameEn = "KilnBalls";
        identity.PackageName = "com.kilngames.kiln";
        identity.VersionName = "1.0.1";
    }
    Brisk::PlatformConfig identity;
    std::string launchOptions = "{'key':'value'}";
    const Brisk::PlatformConfig* config() override { return &identity; }
    std::string getLaunchOptions() override { return launchOptions; }
};

/// The remote configuration against a loopback server, with its log captured.
class RemoteConfigTest : public ::testing::Test {
protected:
    static constexpr const char* kFilePath = "/KilnBalls/com.kilngames.kiln.json";

    void SetUp() override {
        Brisk::RemoteConfig::Instance().Reset();
        Brisk::RemoteConfig::ConfigUrl = server.Url("/");
    }
    void TearDown() override {
        Brisk::RemoteConfig::Instance().Reset();
        Brisk::RemoteConfig::ConfigUrl.clear();
        Brisk::RemoteConfig::PublisherServer.clear();
        Brisk::RemoteConfig::UCCallbackServer.clear();
        engine::WebRequest::Settings() = {};
    }

    Brisk::RemoteConfig& Config() { return Brisk::RemoteConfig::Instance(); }

    /// Runs a routine of the configuration to its end; false when it did not end in 5 s.
    bool Run(engine::Routine routine) {
        const engine::RoutineHandle h =
            engine::RoutineScheduler::Instance().Start(nullptr, std::move(routine));
        return RunUntil(mEngine, [h] { return !engine::RoutineScheduler::Instance().IsRunning(h); });
    }
    bool Init() { return Run(Config().initConfig(adapter)); }

    engine::Engine mEngine;
    engine::LogCapture log;
    LoopbackServer server;
    ScriptedAdapter adapter;
};

}  // namespace Kiln::test
