#pragma once

#include <cstdint>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Brisk {

enum class UIMaskState : std::int32_t { None = 0, Use = 1 };

/// One pooled dark mask, lent by WindowMgr to a window that wants one behind it.
class MaskItemView {
public:
    explicit MaskItemView(engine::GameObject* itemGO) : mItemGO(itemGO) {}

    engine::GameObject* ItemGO() const { return mItemGO; }
    UIMaskState State = UIMaskState::None;

    /// Puts the mask on the window's canvas directly behind the window and shows it.
    void SetData(engine::Transform& winTR);
    /// Back to the pool: free and hidden.
    void ClearData();

private:
    engine::GameObject* mItemGO;
};

}  // namespace Brisk
