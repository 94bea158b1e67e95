/*
 * Creates, opens, closes and caches windows by name. GetWindow returns the cached window or builds
 * one from its template, inactive and placed by its window type. mCachedWins keeps windows between
 * uses, while mOpenWinNames lists the open ones in opening order: OpenWindow adds a name,
 * CloseWindow removes it, and each broadcasts an event once the window has been told. Masks have
 * their own pool, where a view is free again when its state is None.
 */
#include "ui/WindowMgr.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "ui/BaseWindow.h"
#include "ui/MaskItemView.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowInfo.h"

namespace Brisk {

namespace {
constexpr const char* kWindowCloseTemplate = "UI/WindowClose";
constexpr const char* kNoWindow = "open window fail window is null ";
}  // namespace

WindowMgr::WindowMgr() {
    ++sEpoch;
}

WindowMgr::~WindowMgr() = default;

const engine::Template* WindowMgr::mWindowCloseTemplate() {
    return engine::Resources::LoadTemplate(kWindowCloseTemplate);
}

void WindowMgr::OpenWindow(const std::string& name) {
    // Records every request, including those that fail or find the window already open.
    mHistory.push_back(name);
    BaseWindow* window = GetWindow(name);
    if (!window) {
        engine::Log::Error(kNoWindow + name);
        return;
    }
    if (window->hasOpen) return;
    // Group 0 means no group. The others are closed before this name joins the open list, so the
    // new window is not closed with them.
    if (const int group = window->windowInfo()->group; group != 0) CloseGroupWindow(group);
    mOpenWinNames.push_back(name);
    window->transform().SetAsLastSibling();
    window->DoOpen();
    LGEventOpenWindow evt(name);
    EventManager::Broadcast(evt);
}

void WindowMgr::CloseWindow(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        engine::Log::Error(kNoWindow + name);
        return;
    }
    if (!window->hasOpen) return;
    // Removed before DoClose, so code run by the close or its event already gets false from
    // IsOpen.
    if (auto it = std::find(mOpenWinNames.begin(), mOpenWinNames.end(), name); it != mOpenWinNames.end())
        mOpenWinNames.erase(it);
    window->DoClose(true);
    LGEventCloseWindow evt(name);
    EventManager::Broadcast(evt);
}

void WindowMgr::CloseGroupWindow(int group) {
    // A copy, because closing a window can come back to CloseWindow and erase from mOpenWinNames
    // during the loop.
    const std::vector<std::string> open = mOpenWinNames;
    for (const std::string& name : open) {
        // Looked up afresh for each name, as an earlier close may have removed a window from the
        // cache.
        auto it = mCachedWins.find(name);
        if (it != mCachedWins.end() && it->second && it->second->windowInfo()->group == group)
            it->second->CloseWindow();
    }
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    if (auto it = mCachedWins.find(name); it != mCachedWins.end()) return it->second;
    BaseWindow* window = InstantiateWin(name);
    // A failure is cached as null too: later calls return null without another load until Clear,
    // and loops over the cache have to test for it.
    mCachedWins[name] = window;
    return window;
}

const engine::Template* WindowMgr::FindTemplate(const std::string& winName) const {
    // A registered template wins, then the one under mUIPath, then the one under "ui". With
    // mUIPath "skin", the name "Shop" tries "skin/Win_Shop" before "ui/Win_Shop".
    if (auto it = mUITemplates.find(winName); it != mUITemplates.end() && it->second) return it->second;
    const engine::Template* found = nullptr;
    if (!mUIPath.empty()) found = engine::Resources::LoadTemplate(mUIPath + "/Win_" + winName);
    if (!found) found = engine::Resources::LoadTemplate("ui/Win_" + winName);
    return found;
}

BaseWindow* WindowMgr::InstantiateWin(const std::string& winName) {
    const engine::Template* source = FindTemplate(winName);
    if (!source) {
        engine::Log::Error("无法获得窗口" + winName + "资源！");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(source);
    object->name = "Win_" + winName;
    // Kept inactive, so building a window does not yet show it.
    object->SetActive(false);
    auto* window = object->GetComponent<BaseWindow>();
    if (!window) {
        engine::Log::Error("预制上没有挂对应的脚本:" + winName);
        // Without a BaseWindow nothing would track the object, so it is destroyed here.
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    WinSetParent(*window);
    return window;
}

void WindowMgr::WinSetParent(BaseWindow& window) {
    // With no UI root the window stays where it was instantiated.
    if (UIRootTwoD* root = UIRootTwoD::Instance())
        root->SortWindow(window.transform(), window.windowInfo()->windowType);
}

MaskItemView* WindowMgr::GetMaskView(engine::Transform& winTR) {
    MaskItemView* view = nullptr;
    for (auto& pooled : maskItemViewList)
        if (pooled->State == UIMaskState::None) {
            view = pooled.get();
            break;
        }
    if (!view) {
        engine::GameObject* item = engine::Instantiate(mWindowMaskTemplate());
        // No new mask could be made, so callers must be ready for null.
        if (!item) return nullptr;
        maskItemViewList.push_back(std::make_unique<MaskItemView>(item));
        view = maskItemViewList.back().get();
    }
    view->SetData(winTR);
    return view;
}

void WindowMgr::LogicUpdate() {
    for (auto& [name, window] : mCachedWins)
        if (window && window->hasOpen) window->LogicUpdate();
}

bool WindowMgr::mBlockCtrl() const {
    // One open window with the flag is enough; cached but closed windows do not count.
    for (const auto& [name, window] : mCachedWins)
        if (window && window->hasOpen && window->windowInfo()->mBlockCtrl) return true;
    return false;
}

bool WindowMgr::IsOpen(const std::string& name) const {
    // Asks the list, not GetWindow, so a question about an unknown name builds nothing.
    return std::find(mOpenWinNames.begin(), mOpenWinNames.end(), name) != mOpenWinNames.end();
}

void WindowMgr::RegTemplate(const std::string& name, const engine::Template* winTemplate) {
    // emplace keeps an existing entry: the first template registered for a name stays.
    mUITemplates.emplace(name, winTemplate);
}

void WindowMgr::Clear() {
    // Only the pointers are dropped, the window objects are not destroyed here; the mask views are
    // owned and go with their list. Registered templates and the history stay.
    mCachedWins.clear();
    mOpenWinNames.clear();
    maskItemViewList.clear();
}

void WindowMgr::Forget(BaseWindow* window) {
    for (auto it = mCachedWins.begin(); it != mCachedWins.end(); ++it) {
        if (it->second != window) continue;
        // The name is read from the cache entry, so it leaves the open list before that entry is
        // erased. The erase invalidates the iterator, hence the return.
        std::erase(mOpenWinNames, it->first);
        mCachedWins.erase(it);
        return;
    }
}

}  // namespace Brisk
