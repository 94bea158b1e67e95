#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "framework/singleton/TzSingleton.h"

namespace engine {
struct Template;
class Transform;
}  // namespace engine

namespace Brisk {

class BaseWindow;
class MaskItemView;

/// Creates each window once, on first use, from its "Win_<Name>" template, keeps it for the run,
/// puts it on its layer canvas and opens and closes it by name. A name without a template is
/// reported once and stays missing: opening it does nothing and it never counts as open.
class WindowMgr : public TzSingleton<WindowMgr> {
public:
    WindowMgr();
    ~WindowMgr() override;

    /// Templates registered by name; they win over the resource folders.
    std::map<std::string, const engine::Template*> mUITemplates;
    /// Folder searched first for templates ("Kiln/UI"); empty until the launch sets it.
    std::string mUIPath;
    /// Every window ever asked for, by name; nullptr where creation failed.
    std::map<std::string, BaseWindow*> mCachedWins;
    /// Names of the open windows in the order they were opened (the tap-speed rule reads the count).
    std::vector<std::string> mOpenWinNames;
    /// The mask pool, free and lent.
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;

    /// The catcher / mask template, read from the resources on every use.
    static const engine::Template* mWindowCloseTemplate();
    static const engine::Template* mWindowMaskTemplate() { return mWindowCloseTemplate(); }

    template <class T>
    void OpenWindow() {
        OpenWindow(engine::SimpleTypeName<T>());
    }
    template <class T>
    void CloseWindow() {
        CloseWindow(engine::SimpleTypeName<T>());
    }
    void OpenWindow(const std::string& name);
    void CloseWindow(const std::string& name);
    void CloseGroupWindow(int group);
    /// The cached window, created hidden on the first request; nullptr when it cannot be made.
    BaseWindow* GetWindow(const std::string& name);
    /// Lends a free mask (or a new one) placed directly behind the window.
    MaskItemView* GetMaskView(engine::Transform& winTR);
    /// Every open window's LogicUpdate; once a frame from the main loop.
    void LogicUpdate();
    /// Some open window holds the camera's touch control.
    bool mBlockCtrl() const;

    bool IsOpen(const std::string& name) const;
    int OpenCount() const { return static_cast<int>(mOpenWinNames.size()); }
    /// Every open request so far, in order (repeats and missing windows included): what the game
    /// asked for, for tools and tests.
    const std::vector<std::string>& OpenHistory() const { return mHistory; }

    void RegTemplate(const std::string& name, const engine::Template* winTemplate);
    void RegUIPath(const std::string& name) { mUIPath = name; }
    /// Forgets windows, open names and masks without touching scene objects.
    void Clear();
    void Init() {}
    /// A window's object is going away: drop it from the book.
    void Forget(BaseWindow* window);

    /// Bumped by every new manager, so statics that cache windows know theirs are stale.
    static std::uint64_t Epoch() { return sEpoch; }

private:
    BaseWindow* InstantiateWin(const std::string& winName);
    const engine::Template* FindTemplate(const std::string& winName) const;
    void WinSetParent(BaseWindow& window);

    std::vector<std::string> mHistory;
    static inline std::uint64_t sEpoch = 0;
};

}  // namespace Brisk
