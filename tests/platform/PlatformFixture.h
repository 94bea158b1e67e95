#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Screen.h"
#include "engine/routine/RoutineScheduler.h"
#include "fixtures/ScriptedAdapter.h"
#include "platform/PlatformManager.h"
#include "platform/RemoteConfig.h"

namespace Kiln::test {

/// A live engine with a fresh platform manager on a scripted adapter and an empty configuration.
class PlatformFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        engine::Time::Reset();
        engine::MainThreadDispatcher::Clear();
        engine::SettingsStore::Instance().DeleteAll();
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        engine::Screen::SetSize(1280, 720);
        Brisk::RemoteConfig::Instance().Reset();
        Brisk::PlatformManager::ResetInstance();
        mEngine = std::make_unique<engine::Engine>();
        engine::Input::Reset();
        engine::Input::Install(*mEngine);
        auto adapter = std::make_unique<ScriptedAdapter>();
        ad = adapter.get();
        pm().SetAdapter(std::move(adapter));
        // No attribution report leaves a test; the tests that look at it install their own.
        pm().mTrackAttribution = [](int) { return NoReport(); };
    }
    static engine::Routine NoReport() { co_return; }
    void TearDown() override {
        mEngine.reset();
        Brisk::PlatformManager::ResetInstance();
        Brisk::RemoteConfig::Instance().Reset();
        engine::SettingsStore::Instance().DeleteAll();
        engine::Screen::SetSize(1280, 720);
    }

    static Brisk::PlatformManager& pm() { return Brisk::PlatformManager::Instance(); }
    void Run(double seconds) { mEngine->RunFor(seconds, kDt); }
    void Frame(float dt = kDt) { mEngine->RunFrame(dt); }

    /// The ad mode of the configuration, as a download would leave it.
    /// A value of the selected ad mode. Also written into the mode a failed download selects
    /// ("ADMode_Normal"), since the start-up's download finds no server in a test.
    static void SetAdConf(const std::string& key, const Json::Value& value) {
        Brisk::RemoteConfig& config = Brisk::RemoteConfig::Instance();
        config.adConf[key] = value;
        config.config["ADMode_Normal"][key] = value;
    }
    /// [[period, strategy], ...].
    static Json::Value Table(std::initializer_list<std::pair<int, const char*>> rows) {
        Json::Value table(Json::arrayValue);
        for (const auto& [n, strategy] : rows) {
            Json::Value row(Json::arrayValue);
            row.append(n);
            row.append(strategy);
            table.append(row);
        }
        return table;
    }
    /// Runs start-up as after the agreement: SDK, configuration, tables, running.
    void StartRunning() {
        pm().StartRoutine(pm().initSDK(), "test initSDK");
        Frame();
        ASSERT_TRUE(pm().running);
    }
    /// The strategy lines written since `log` began, without their prefix.
    static std::vector<std::string> Scenes(const engine::LogCapture& log) {
        std::vector<std::string> scenes;
        const std::string prefix = "广告场景:";
        for (const auto& line : log.Lines())
            if (line.text.starts_with(prefix)) scenes.push_back(line.text.substr(prefix.size()));
        return scenes;
    }

    std::unique_ptr<engine::Engine> mEngine;
    ScriptedAdapter* ad = nullptr;
};

}  // namespace Kiln::test
