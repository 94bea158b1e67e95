#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "world/FlyTxt.h"

namespace engine {
class GameObject;
}

namespace Kiln {

/// The "+amount" earnings text built from pooled 3D character models of the "Num" folder; it
/// lives 2 s, then returns its characters and itself to the pool and tells its parent.
class Txt3DModule : public engine::Component, public IFlyTxtChild {
public:
    void SetData(double gain, IFlyTxtParent* clearAction) override;
    void ClearData() override;

    /// Pool name of the model drawn for `ch` ("dot" for the decimal point).
    static std::string ModelName(char ch);
    /// Width the layout gives `ch`, in the text's local units (a blank is a gap of 1).
    static float CharWidth(char ch);

    std::string mPreStr = "+";
    IFlyTxtParent* OnClear = nullptr;
    /// The character models placed for the current text, left to right (blanks have none).
    std::vector<engine::GameObject*> mDynamicTxtGOs;
    std::string mText;

private:
    void PlaceCharacters();
    void RecycleCharacters();
    engine::Routine ClearLater();
    engine::RoutineHandle mRoutine;
};

}  // namespace Kiln
