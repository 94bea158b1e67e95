/*
 * Runs a window's life from creation to hiding. Awake prepares the tap catcher, the controls and
 * the canvas group; DoOpen and DoClose then run the hooks around an animation chosen by
 * WindowInfo. OnOpen and OnClose run when that animation ends, or at once when there is none, so a
 * closing window stays active until OnClose hides it. The hasOpen flag turns repeated opens and
 * closes into no-ops, and each new animation first kills the one before it.
 */
#include "ui/BaseWindow.h"

#include <typeinfo>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/PlatformManager.h"
#include "ui/MaskItemView.h"
#include "ui/WindowInfo.h"
#include "ui/WindowMgr.h"

namespace Brisk {

namespace {
constexpr const char* kNotImplemented = "未实现";
}

std::string BaseWindow::WindowName() const {
    // typeid on the object itself yields the class of the concrete window, not BaseWindow.
    return engine::SimpleTypeName(typeid(*this));
}

WindowInfo* BaseWindow::windowInfo() {
    if (m_windowInfo) return m_windowInfo;
    m_windowInfo = gameObject().GetComponent<WindowInfo>();
    if (!m_windowInfo) {
        engine::Log::Warning("Window " + WindowName() + " has no WindowInfo; defaults used");
        m_windowInfo = gameObject().AddComponent<WindowInfo>();
    }
    return m_windowInfo;
}

// InitCtrl runs before canvasGroup is set, so overrides can't use that field yet.
void BaseWindow::Awake() {
    AddClose();
    InitCtrl();
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
}

void BaseWindow::OnDestroy() {
    // The HasInstance test keeps a window that outlives the manager from asking for it.
    if (WindowMgr::HasInstance()) WindowMgr::Instance().Forget(this);
}

void BaseWindow::AddClose() {
    if (!windowInfo()->closeOnEmpty || emptyClose) return;
    engine::GameObject* catcher = engine::Instantiate(WindowMgr::mWindowCloseTemplate());
    if (!catcher) return;
    catcher->layer = gameObject().layer;
    catcher->name = "EmptyClose";
    catcher->transform().SetParent(&transform(), false);
    // As first sibling it lies behind the window's own content, so it gets the taps that content
    // doesn't take.
    catcher->transform().SetAsFirstSibling();
    if (auto* button = catcher->GetComponent<engine::Button>()) {
        // Drops any handler the template brought along, leaving CloseWindow as the one action.
        button->onClick.DisconnectAll();
        button->onClick.Connect([this] { CloseWindow(); });
    }
    emptyClose = catcher;
}

void BaseWindow::CloseWindow() {
    WindowMgr::Instance().CloseWindow(WindowName());
}

void BaseWindow::OnClose() {
    if (mask) {
        mask->ClearData();
        mask = nullptr;
    }
    gameObject().SetActive(false);
}

void BaseWindow::DoOpen() {
    if (hasOpen) return;
    // Set before the hooks run, so an open request made from inside one of them returns at once.
    hasOpen = true;
    // Undoes what an earlier close animation left behind, such as scale 0 or alpha 0, which an
    // opening animation of another type would not restore.
    if (windowInfo()->ResetWindow) ResetWindow();
    OnPreOpen();
    InitMsg();
    gameObject().SetActive(true);
    PlayOpenAnim();
    AddMask();
    if (RequestsAds()) PlatformManager::Instance().showAd("func_open", nullptr, nullptr);
}

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) return;
    hasOpen = false;
    // Handlers come off before the close animation starts, so the window no longer reacts to them
    // while it is still visible.
    ClearMsg();
    OnPreClose();
    if (needPlay)
        PlayCloseAnim();
    else
        OnClose();
    if (RequestsAds()) PlatformManager::Instance().showAd("func_close", nullptr, nullptr);
}

bool BaseWindow::RequestsAds() const {
    const std::string name = WindowName();
    return name != "LoadingWindow" && name != "MsgTipWindow";
}

void BaseWindow::ResetWindow() {
    transform().SetLocalPosition(windowInfo()->openPos);
    transform().SetLocalScale(engine::Vec3(1.f));
    canvasGroup->alpha = 1.f;
}

void BaseWindow::AddMask() {
    if (!windowInfo()->mask) return;
    // Reopening during a close animation gets here with the old mask still held, because OnClose,
    // which gives it back, has not run.
    if (mask) {
        mask->ClearData();
        mask = nullptr;
    }
    mask = WindowMgr::Instance().GetMaskView(transform());
}

void BaseWindow::KillTweens() {
    tweener.Kill(false);
    tweener = {};
    mAlphaTween.Kill(false);
    mAlphaTween = {};
}

// Sets the starting pose first and then tweens to the open one. Types without an animation call
// OnOpen directly and return before EndAnimWith, which needs a running tween.
void BaseWindow::PlayOpenAnim() {
    KillTweens();
    const WindowInfo& info = *windowInfo();
    const float time = info.animTime;
    switch (info.openAnimType) {
        case OpenAnimType::Position:
            transform().SetLocalPosition(info.defaultPos);
            tweener = engine::DOLocalMove(transform(), info.openPos, time);
            break;
        case OpenAnimType::Scale:
            transform().SetLocalScale(engine::Vec3(0.f));
            tweener = engine::DOScale(transform(), 1.f, time);
            break;
        case OpenAnimType::Alpha:
            canvasGroup->alpha = 0.f;
            tweener = engine::DOFade(canvasGroup, 1.f, time);
            break;
        case OpenAnimType::ScaleAndAlpha:
            canvasGroup->alpha = 0.f;
            transform().SetLocalScale(engine::Vec3(0.f));
            tweener = engine::DOScale(transform(), 1.f, time);
            mAlphaTween = engine::DOFade(canvasGroup, 1.f, time);
            // EndAnimWith makes only the main tween unscaled, so the side fade needs its own call
            // to keep pace when the time scale changes.
            mAlphaTween.SetUnscaled();
            break;
        case OpenAnimType::Custom:
            engine::Log::Error(kNotImplemented);
            // A custom type is logged and then treated as no animation, so the window still
            // reaches OnOpen.
            [[fallthrough]];
        case OpenAnimType::None:
            OnOpen();
            return;
    }
    EndAnimWith(&BaseWindow::OnOpen);
}

void BaseWindow::PlayCloseAnim() {
    KillTweens();
    const WindowInfo& info = *windowInfo();
    const float time = info.animTime;
    switch (info.closeAnimType) {
        case OpenAnimType::Position:
            transform().SetLocalPosition(info.openPos);
            tweener = engine::DOLocalMove(transform(), info.defaultPos, time);
            break;
        case OpenAnimType::Scale:
            // Shrinks from the current scale, so closing halfway through an opening doesn't jump
            // to full size first.
            tweener = engine::DOScale(transform(), 0.f, time);
            break;
        case OpenAnimType::Alpha:
            tweener = engine::DOFade(gameObject().GetComponent<engine::CanvasGroup>(), 0.f, time);
            break;
        case OpenAnimType::ScaleAndAlpha:
            tweener = engine::DOScale(transform(), 0.f, time);
            mAlphaTween = engine::DOFade(canvasGroup, 0.f, time);
            mAlphaTween.SetUnscaled();
            break;
        case OpenAnimType::Custom:
            engine::Log::Error(kNotImplemented);
            [[fallthrough]];
        case OpenAnimType::None:
            // OnClose must run on this path too, or the window would stay active and keep its
            // mask.
            OnClose();
            return;
    }
    EndAnimWith(&BaseWindow::OnClose);
}

// The kept tween ends the animation: the side fade stops with it, never after, then the hook runs.
void BaseWindow::EndAnimWith(void (BaseWindow::*hook)()) {
    tweener.SetUnscaled().OnComplete([this, hook, mine = tweener] {
        mAlphaTween.Kill(true);
        (this->*hook)();
        if (tweener == mine) tweener = {};  // the hook may have started another animation
    });
}

}  // namespace Brisk
