#pragma once

#include <functional>

namespace engine {
class Button;
class GameObject;
class Image;
struct TextureImage;
}  // namespace engine

namespace Kiln {

/// What the tip button needs of a tip. The tips manager is switched off in this game, so no tip
/// is ever made; the record keeps to the fields the button reads until that manager arrives.
struct TipInfo {
    int tipType = 0;      // 0 guide, 1 news, 2 gift
    int tipGiftType = 0;  // of a gift: 1 gift window, 2 gold item window
    const engine::TextureImage* TipSprite = nullptr;
    std::function<void()> Recycle;  // gives the tip back to its manager
};

/// The tip button of the main window: a child button "BtnInformation" with the tip's picture in
/// "BtnInformation/Image"; a tap opens the tip's window, which then owns the tip.
class TipBtnView {
public:
    explicit TipBtnView(engine::GameObject* root);

    void Show(TipInfo* tip);
    void Close();

    engine::GameObject* go = nullptr;
    TipInfo* tipInfo = nullptr;
    bool isShow = false;
    engine::Button* btnTip = nullptr;
    engine::Image* imgIcon = nullptr;

private:
    void OnClick();
};

}  // namespace Kiln
