#pragma once

#include <vector>

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Image;
class Text;
struct TextureImage;
}  // namespace engine

namespace Kiln {

/// The floor reset: the prestige stage now and next, its profit bonus and a reset paid by a
/// rewarded video. The reset asks for the video only while something carries the reset out
/// (listens to UIEventPrestigeUpgrade); otherwise its button stays inactive.
class ResetFloorWindow : public Brisk::BaseWindowWrapper<ResetFloorWindow> {
public:
    /// Stage pictures ("RefTextures/" + the template's name pattern); entry prestige level + 1
    /// shows the next stage.
    std::vector<const engine::TextureImage*> mLevelSprites;
    engine::Text* txtCurStage = nullptr;
    engine::Text* txtNextStage = nullptr;
    engine::Text* txtProfit = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnReset = nullptr;
    int mFactoryID = 0;
    int mFloorID = 0;
    int mPrestigeLv = 0;
    double mPrestigeProfit = 1.0;

    void LoadFields(const engine::FieldReader& fields) override;
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void SetData(int factoryID, int floorID, int prestigeLv, double prestigeProfit);
    void Refresh();
    /// True while something carries out a floor reset.
    static bool ResetAvailable();
    void OnResetClick();

private:
    void SuccessAD();

    UiHooks mHooks;
};

}  // namespace Kiln
