#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/UtilScene.h"
#include "meta/TipInfo.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/TermBinding.h"
#include "ui/UiHooks.h"
#include "ui/WindowMgr.h"

namespace Kiln {

/// The common frame of the gift, guide and news tip windows: a title, an icon, a close and an
/// OK button, and the tip on show, given back whenever the window closes.
template <class T>
class TipInfoWindow : public Brisk::BaseWindowWrapper<T> {
public:
    engine::Button* btnClose = nullptr;
    engine::Button* btnOK = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtBtn = nullptr;
    engine::Image* imgIcon = nullptr;
    TipInfo* tipInfo = nullptr;

    virtual void OnCloseClick() {}
    virtual void OnOKClick() {}
    virtual void Refresh() {}

    void InitCtrl() override {
        BindTermTexts(this->gameObject());
        btnClose = Control<engine::Button>("Root/BG/btnClose");
        btnOK = Control<engine::Button>("Root/BG/btnOK");
        txtTitle = Control<engine::Text>("Root/BG/title");
        txtBtn = Control<engine::Text>("Root/BG/btnOK/Text");
        imgIcon = Control<engine::Image>("Root/BG/icon");
    }
    void OnPreOpen() override { Refresh(); }
    void InitMsg() override {
        mHooks.OnClick(btnClose, [this] { OnCloseClick(); });
        mHooks.OnClick(btnOK, [this] { OnOKClick(); });
    }
    void ClearMsg() override { mHooks.Clear(); }
    void OnPreClose() override {
        if (tipInfo) tipInfo->Recycle();
        tipInfo = nullptr;
    }

protected:
    template <class C>
    C* Control(std::string_view path) const {
        return Brisk::UtilScene::GetChildControl<C>(this->transform(), path);
    }
    static void SetText(engine::Text* text, std::string_view term) {
        if (text) text->SetText(engine::Localization::Translate(term));
    }

    /// Shows `tip` taken as the window's tip class `Info` into `typed`; a tip of another class
    /// (or none) is refused with the log line `error`.
    template <class Info>
    bool OpenTyped(TipInfo* tip, Info*& typed, const char* error) {
        typed = dynamic_cast<Info*>(tip);
        if (!typed) {
            engine::Log::Error(error);
            return false;
        }
        if (!ShowTip(tip)) typed = nullptr;
        return typed != nullptr;
    }

    /// Shows `tip`. An open window swaps to it and gives the tip it showed back; a new opening
    /// goes through the window manager. False when the window could not be shown.
    bool ShowTip(TipInfo* tip) {
        if (this->hasOpen) {
            if (tipInfo && tipInfo != tip) tipInfo->Recycle();
            tipInfo = tip;
            OnPreOpen();
            return true;
        }
        tipInfo = tip;
        Brisk::WindowMgr::Instance().OpenWindow(this->WindowName());
        if (!this->hasOpen) tipInfo = nullptr;
        return this->hasOpen;
    }

    UiHooks mHooks;
};

}  // namespace Kiln
