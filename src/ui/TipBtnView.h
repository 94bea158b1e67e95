#pragma once

#include <memory>

#include "framework/messages/BroadcastCallBack.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace Kiln {

class TipInfo;

/// The tip button of the main window: a child button "BtnInformation" with the tip's picture in
/// "BtnInformation/Image". It shows each tip the producers announce; a tap opens the tip's
/// window, which then owns the tip.
class TipBtnView {
public:
    /// Template of the button in the windows' folder, placed under the main window.
    static constexpr const char* kTemplate = "TipBtn";

    /// The button on `mainWindow` while tips are switched on; none otherwise.
    static std::unique_ptr<TipBtnView> CreateIfOn(engine::GameObject& mainWindow);

    explicit TipBtnView(engine::GameObject* root);
    ~TipBtnView();
    TipBtnView(const TipBtnView&) = delete;
    TipBtnView& operator=(const TipBtnView&) = delete;

    /// Shows `tip`; a tip shown before is given back first.
    void Show(TipInfo* tip);
    void Close();

    engine::GameObject* go = nullptr;
    TipInfo* tipInfo = nullptr;
    bool isShow = false;
    engine::Button* btnTip = nullptr;
    engine::Image* imgIcon = nullptr;

private:
    void OnClick();
    void OnShowTip(const Brisk::BroadcastArgs& args);
};

}  // namespace Kiln
