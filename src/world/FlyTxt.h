#pragma once

namespace Kiln {

class IFlyTxtParent;

/// A flying earnings text: shown with an amount, it removes itself from its parent when it ends.
class IFlyTxtChild {
public:
    virtual ~IFlyTxtChild() = default;
    virtual void SetData(double gain, IFlyTxtParent* clearAction) = 0;
    virtual void ClearData() = 0;
};

class IFlyTxtParent {
public:
    virtual ~IFlyTxtParent() = default;
    virtual void HideEarn(IFlyTxtChild* child) = 0;
};

}  // namespace Kiln
