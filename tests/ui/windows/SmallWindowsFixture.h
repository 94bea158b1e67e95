#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "fixtures/GameHarness.h"
#include "ui/WindowMgr.h"

namespace Kiln::test {

/// A launch whose first term lookup reads the shipped table: the reset before a launch asks for
/// the language before the assets folder is set, which leaves a process's first run without terms.
inline void LaunchWithShippedTerms(GameHarness& game) {
    game.Launch();
    engine::Localization::Reset();
}

/// The whole game booted headless to the ready state, with the shipped window templates.
class SmallWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        LaunchWithShippedTerms(mGame);
        mGame.RunUntilReady();
        ASSERT_TRUE(mGame.launch()->mIsIninted());
    }
    void TearDown() override {
        // A test may have loaded its own term table; the next one reads the shipped table again.
        engine::Localization::Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            mGame.engine().RunFrame(GameHarness::kDt);
    }
    static bool IsOpen(const std::string& name) { return Brisk::WindowMgr::Instance().IsOpen(name); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }

    GameHarness mGame;
};

/// Log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        mToken = engine::Log::OnMessage().Connect(
            [this](engine::LogType, const std::string& text) { mLines.push_back(text); });
    }
    ~LogCapture() { engine::Log::OnMessage().Disconnect(mToken); }
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : mLines)
            n += line == text ? 1 : 0;
        return n;
    }
    const std::vector<std::string>& lines() const { return mLines; }

private:
    std::vector<std::string> mLines;
    engine::Signal<engine::LogType, const std::string&>::Token mToken = 0;
};

}  // namespace Kiln::test
