#pragma once

#include <gtest/gtest.h>
#include <json/value.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UIRootTwoD.h"
#include "ui/UiWindowComponents.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

namespace Brisk::test {

/// Everything the windows below do, in order: their hooks ("Popup.OnPreOpen"), the scene ads
/// they ask for ("ad:func_open") and the window messages ("open:Popup").
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// A window that writes each hook into the journal. OnOpen notes whether a mask is lent yet.
template <class Self>
class JournalWindow : public BaseWindowWrapper<Self> {
public:
    int updates = 0;

    void InitCtrl() override { Note("InitCtrl"); }
    void LogicUpdate() override { ++updates; }
    void OnPreOpen() override { Note("OnPreOpen"); }
    void InitMsg() override { Note("InitMsg"); }
    void OnOpen() override { Note(this->mask ? "OnOpen(mask)" : "OnOpen"); }
    void ClearMsg() override { Note("ClearMsg"); }
    void OnPreClose() override { Note("OnPreClose"); }
    void OnClose() override {
        Note("OnClose");
        BaseWindow::OnClose();
    }

private:
    void Note(const char* hook) { Journal().push_back(this->WindowName() + "." + hook); }
};

class Popup : public JournalWindow<Popup> {};
class Sheet : public JournalWindow<Sheet> {};
class Panel : public JournalWindow<Panel> {};
class Drawer : public JournalWindow<Drawer> {};
// The two windows that never ask for scene ads are told apart by their class name only.
class LoadingWindow : public JournalWindow<LoadingWindow> {};
class MsgTipWindow : public JournalWindow<MsgTipWindow> {};

/// A live engine with the UI root, a fresh window manager and the journal listening.
class WindowFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.f / 60.f;

    void SetUp() override {
        engine::Time::Reset();
        engine::Resources::SetRoot(KILN_ASSETS_DIR);
        engine::Resources::SetProjectPrefix("Kiln");
        EventManager::Clear();
        WindowMgr::DestroyInstance();
        Journal().clear();
        mEngine = std::make_unique<engine::Engine>();
        RegisterWindowFrameworkComponents();
        RegisterTypes();
        mRoot = UIRootTwoD::Create();
        EventManager::AddListener(&OnOpened);
        EventManager::AddListener(&OnClosed);
        mAdToken = engine::Log::OnMessage().Connect([](engine::LogType, const std::string& text) {
            const std::string prefix = "广告场景:";
            if (text.starts_with(prefix))
                Journal().push_back(
                    "ad:" + text.substr(prefix.size(), text.find(',', prefix.size()) - prefix.size()));
        });
    }
    void TearDown() override {
        engine::Log::OnMessage().Disconnect(mAdToken);
        mEngine.reset();
        WindowMgr::DestroyInstance();
        EventManager::Clear();
        engine::Time::Reset();
    }

    /// Registers the template "Win_<name>": the window component of that name (none when
    /// `withWindow` is false) beside a WindowInfo with the fields `info`.
    void AddWindow(const std::string& name, const Json::Value& info, bool withWindow = true) {
        engine::Template& t = mTemplates.emplace_back();
        t.name = "Win_" + name;
        t.root.name = t.name;
        t.root.layer = UIRootTwoD::kUILayer;
        t.root.components.push_back({"RectTransform", Json::Value(Json::objectValue)});
        if (withWindow) t.root.components.push_back({name, Json::Value()});
        t.root.components.push_back({"WindowInfo", info});
        Mgr().RegTemplate(name, &t);
    }
    static Json::Value Info(std::initializer_list<std::pair<const char*, Json::Value>> fields) {
        Json::Value info(Json::objectValue);
        for (const auto& [key, value] : fields)
            info[key] = value;
        return info;
    }

    static WindowMgr& Mgr() { return WindowMgr::Instance(); }
    void Frames(int count) { mEngine->RunFrames(count, kDt); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
    /// Journal entries from `from` on.
    static std::vector<std::string> Since(std::size_t from) {
        return {Journal().begin() + static_cast<std::ptrdiff_t>(from), Journal().end()};
    }

    std::unique_ptr<engine::Engine> mEngine;
    UIRootTwoD* mRoot = nullptr;

private:
    static void RegisterTypes() {
        engine::ComponentRegistry::Register<Popup>("Popup");
        engine::ComponentRegistry::Register<Sheet>("Sheet");
        engine::ComponentRegistry::Register<Panel>("Panel");
        engine::ComponentRegistry::Register<Drawer>("Drawer");
        engine::ComponentRegistry::Register<LoadingWindow>("LoadingWindow");
        engine::ComponentRegistry::Register<MsgTipWindow>("MsgTipWindow");
    }
    static void OnOpened(const LGEventOpenWindow& e) { Journal().push_back("open:" + e.mName); }
    static void OnClosed(const LGEventCloseWindow& e) { Journal().push_back("close:" + e.mName); }

    std::deque<engine::Template> mTemplates;
    engine::Signal<engine::LogType, const std::string&>::Token mAdToken = 0;
};

}  // namespace Brisk::test
