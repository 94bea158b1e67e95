#pragma once

#include <memory>
#include <vector>

#include "data/RefEnums.h"
#include "ui/GroupItemView.h"

namespace engine {
class GameObject;
class Text;
struct Template;
}  // namespace engine

namespace Kiln {

/// One group of the shop: a title ("title/Text") over a row of items under "plane", one copy of
/// the shop item template per item of the group's kind.
class ShopGroupView {
public:
    /// Template of one item in the windows' folder.
    static constexpr const char* kItemTemplate = "ShopItem";
    /// Distance between neighbouring items, canvas units.
    static constexpr float kItemSpacing = 190.f;

    explicit ShopGroupView(engine::GameObject* group);
    virtual ~ShopGroupView() = default;
    ShopGroupView(const ShopGroupView&) = delete;
    ShopGroupView& operator=(const ShopGroupView&) = delete;

    engine::GameObject* ItemGO = nullptr;
    engine::Text* txtTitle = nullptr;
    const engine::Template* itemTemplate = nullptr;
    std::vector<std::unique_ptr<GroupItemView>> viewList;

    virtual void SetData() {}
    virtual void ClearData() {}
    virtual void RefreshList() {}

protected:
    /// One `View` per item of `type`, made on demand and centred in a row; the rest hidden.
    template <class View>
    void RefreshWith(ItemType type);

private:
    engine::GameObject* NewItem(std::size_t index);
    void PlaceRow(std::size_t count);
    engine::GameObject* mPlane = nullptr;
};

class TimeWarpGroup : public ShopGroupView {
public:
    using ShopGroupView::ShopGroupView;
    void RefreshList() override;
};

class BoostGroup : public ShopGroupView {
public:
    using ShopGroupView::ShopGroupView;
    void RefreshList() override;
};

}  // namespace Kiln
