#pragma once

#include <cstddef>

namespace Kiln {

class IFlyTxtParent;

/// A flying earnings text: shown with an amount, it removes itself from its parent when it ends.
class IFlyTxtChild {
public:
    virtual ~IFlyTxtChild() = default;
    virtual void SetData(double gain, IFlyTxtParent* clearAction) = 0;
    virtual void ClearData() = 0;

    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    /// Its place in the parent's list of live texts (see FlyTxtList); kNoSlot while unlisted.
    std::size_t flySlot = kNoSlot;
};

class IFlyTxtParent {
public:
    virtual ~IFlyTxtParent() = default;
    virtual void HideEarn(IFlyTxtChild* child) = 0;
    /// How many of its texts are alive now; a busy board's texts fade sooner so they stay readable.
    virtual std::size_t LiveEarnTexts() const { return 0; }
};

}  // namespace Kiln
