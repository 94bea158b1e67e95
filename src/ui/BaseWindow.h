#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Brisk {

class MaskItemView;
class WindowInfo;

/// Base of every screen: a component on a "Win_<Name>" template root beside its WindowInfo.
/// WindowMgr creates it once (hidden), then opens and closes it through DoOpen / DoClose, which
/// run the hooks below in a fixed order. Overrides of OnClose call BaseWindow::OnClose().
class BaseWindow : public engine::Component {
public:
    /// The tap-outside catcher "EmptyClose", made once when the window asks for one.
    engine::GameObject* emptyClose = nullptr;
    /// The pooled mask lent while open, or nullptr.
    MaskItemView* mask = nullptr;
    /// From the start of opening to the start of closing.
    bool hasOpen = false;
    /// The open or close animation whose end runs OnOpen / OnClose.
    engine::Tween tweener;
    /// One alpha for the whole window (added when the template has none).
    engine::CanvasGroup* canvasGroup = nullptr;

    /// Once, when the window is created.
    virtual void InitCtrl() {}
    /// Every frame while open (WindowMgr::LogicUpdate).
    virtual void LogicUpdate() {}
    virtual void DestroyUI() {}
    /// Before the window shows.
    virtual void OnPreOpen() {}
    /// When the open animation ends (at once without one).
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    /// When the close animation ends: gives the mask back and hides the window.
    virtual void OnClose();
    /// Every open: attach button handlers and subscribe here.
    virtual void InitMsg() {}
    /// Every close: detach and unsubscribe here.
    virtual void ClearMsg() {}
    virtual void InitBtn() {}
    /// Closes this window through the window manager.
    virtual void CloseWindow();
    /// The simple class name ("MainWindow"): the window's name and template suffix.
    virtual std::string WindowName() const;

    /// The WindowInfo beside this component (added with defaults, and reported, when missing).
    WindowInfo* windowInfo();

    /// Called by WindowMgr only.
    void DoOpen();
    void DoClose(bool needPlay);

    void Awake() override;
    void OnDestroy() override;

private:
    void AddClose();
    void AddMask();
    void ResetWindow();
    void PlayOpenAnim();
    void PlayCloseAnim();
    void EndAnimWith(void (BaseWindow::*hook)());
    void KillTweens();
    /// The loading and message-tip windows never ask for scene ads.
    bool RequestsAds() const;

    WindowInfo* m_windowInfo = nullptr;
    /// The fade that runs beside a ScaleAndAlpha scale; killed with the kept tween so a re-open
    /// never fights a fade-out still running.
    engine::Tween mAlphaTween;
};

}  // namespace Brisk
