#pragma once

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Kiln {

struct ShopItemInfo;

/// One item of a shop group: a copy of the group's item template with its title, icon,
/// multiplier, price and buy button.
class GroupItemView {
public:
    explicit GroupItemView(engine::GameObject* item);
    virtual ~GroupItemView() = default;
    GroupItemView(const GroupItemView&) = delete;
    GroupItemView& operator=(const GroupItemView&) = delete;

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtMul = nullptr;
    engine::Button* button = nullptr;
    engine::Text* txtCost = nullptr;
    const ShopItemInfo* info = nullptr;

    virtual void SetData(const ShopItemInfo* item);
    virtual void Clear();
    virtual void Refresh() {}
    virtual void OnClick();

protected:
    /// The price in diamonds on the buy button, which works only while the item is on offer.
    void ShowPrice();
};

/// Coins worth the item's seconds of base income.
class TimeWarpView : public GroupItemView {
public:
    using GroupItemView::GroupItemView;
    void Refresh() override;
    void OnClick() override;
};

/// The double-profit buff for the item's seconds.
class BoostView : public GroupItemView {
public:
    using GroupItemView::GroupItemView;
    void Refresh() override;
};

}  // namespace Kiln
