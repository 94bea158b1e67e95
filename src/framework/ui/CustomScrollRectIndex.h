#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Brisk {

class ScrollRectEx;

/// The item index of one cell of a ScrollRectEx; setting it moves the cell to its place.
class CustomScrollRectIndex : public engine::Component {
public:
    ScrollRectEx* Scroller = nullptr;

    int Index() const { return mIndex; }
    void SetIndex(int index);
    /// Scrolls the owning list until this cell is fully shown (unless a scroll is running).
    void ScrollToSelf(std::function<void(CustomScrollRectIndex*)> afterAction);

private:
    int mIndex = 0;
};

}  // namespace Brisk
