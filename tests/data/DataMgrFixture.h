/*
 * Builds and tears down the game's data layer around each test, so that tests share no state
 * through the many process-wide singletons. SetUp clears those globals and then starts a game;
 * TearDown does it in reverse order. Restart stops and starts the game without clearing the
 * globals, so stored settings, registered listeners and the clock carry over, as a test of saved
 * data needs. Time passes only when a test asks for a frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "data/AdSeams.h"
#include "data/DataMgr.h"
#include "data/Language.h"
#include "data/ViewSeams.h"
#include "economy/MetaSeams.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/Send.h"
#include "framework/messages/Simulation.h"
#include "platform/PlatformManager.h"
#include "ui/InstallViewSeams.h"
#include "ui/MsgTipWindow.h"
#include "ui/WindowMgr.h"
#include "world/CameraMgr.h"
#include "world/WorldSeams.h"

namespace Kiln::test {

/// A fresh engine with an initialised DataMgr on an empty in-memory store, every frame driven by
/// hand with a chosen frame time.
class DataMgrFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobals();
        StartGame();
    }
    void TearDown() override {
        StopGame();
        ResetGlobals();
    }

    /// A new run of the game: new scene, new DataMgr reading what the store holds.
    void Restart() {
        StopGame();
        StartGame();
    }

    /// One frame of `dt` seconds of DataMgr's own work.
    void Frame(float dt) {
        // The clock moves first, so the update sees dt as the length of the current frame.
        engine::Time::Advance(dt);
        mData->LogicUpdate();
    }
    void Run(float seconds, float dt) {
        // Rounds to the nearest whole frame, so a quotient that lands just below its true value
        // loses none: 59.5 s in steps of 0.5 s gives 119 frames.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i)
            Frame(dt);
    }

    /// Records the bool argument of every `type` message.
    std::vector<bool>& RecordBoolMsg(Brisk::SendType type) {
        // Each record is allocated on its own, so the returned reference and the pointer in the
        // callback stay valid when a later call makes the outer vector grow.
        auto& record = mBoolMsgs.emplace_back(std::make_unique<std::vector<bool>>());
        auto* target = record.get();
        Brisk::Send::RegisterMsg(type,
                                 Brisk::BroadcastCallBack::Lambda([target](const Brisk::BroadcastArgs& args) {
                                     // A message without arguments is recorded as false. An
                                     // argument of another type makes any_cast throw.
                                     target->push_back(!args.empty() && std::any_cast<bool>(args[0]));
                                 }));
        return *target;
    }

    std::unique_ptr<engine::Engine> mEngine;
    DataMgr* mData = nullptr;

private:
    void StartGame() {
        mEngine = std::make_unique<engine::Engine>();
        InstallViewSeams();
        mData = DataMgr::Instance();
        mData->Init();
    }
    void StopGame() {
        // The engine goes first, so what it owns is destroyed while DataMgr and CameraMgr still
        // exist.
        mEngine.reset();
        DataMgr::ResetInstance();
        CameraMgr::ResetInstance();
        mData = nullptr;
    }
    static void ResetGlobals() {
        engine::Time::Reset();
        engine::SettingsStore::Instance().DeleteAll();
        engine::MainThreadDispatcher::Clear();
        Brisk::EventManager::Clear();
        Brisk::Send::DestroyInstance();
        Brisk::Simulation::Clear();
        Brisk::WindowMgr::DestroyInstance();
        Brisk::MsgTipWindow::ClearShownTips();
        MetaSeams::Reset();
        ViewSeams::Reset();
        WorldSeams::Reset();
        AdSeams::Reset();
        Brisk::PlatformManager::Instance().mScriptedVideoCode.reset();
        Language::SetCurrentLanguage("Chinese");
    }

    // Outlives the callbacks that write to it: TearDown destroys Send before the fixture's members
    // go.
    std::vector<std::unique_ptr<std::vector<bool>>> mBoolMsgs;
};

}  // namespace Kiln::test
