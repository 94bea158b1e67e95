#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/math/Math.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "world/FlyTxt.h"

namespace Kiln {

/// The flat "+amount" text over a ball that earned; it lives 2 s, then goes back to the pool and
/// tells its parent. On screen it rises a little and fades out within its first second or so, so
/// a busy board shows a few fresh texts instead of a pile of old ones.
class FxEarnProxy : public engine::Component, public IFlyTxtChild {
public:
    void SetData(double gain, IFlyTxtParent* clearAction) override;
    void ClearData() override;
    /// The rise and the fade; nothing once the text has faded.
    void Update() override;
    /// After SetData: a sum that must be read where it stands (the drop game's zone totals). It
    /// does not rise and stays fully shown for most of its life.
    void HoldStill();

    std::string mPreStr = "+";
    /// The text the world-space label shows.
    std::string txtEarn;
    IFlyTxtParent* OnClear = nullptr;

    /// Seconds the text rises (easing out) and by the end of which it has faded out, on a calm
    /// board; it stays fully opaque for the first kHoldShare of that.
    static constexpr float kRiseSeconds = 1.2f;
    static constexpr float kHoldShare = 0.4f;
    /// A board with more live texts than this shortens their show in proportion, down to
    /// kBusyShare of it: fewer texts on screen at once, each of them readable.
    static constexpr float kCalmTexts = 8.f;
    static constexpr float kBusyShare = 0.4f;
    /// How far it rises, in ems of its own size.
    static constexpr float kRiseEms = 1.2f;
    /// The least height of its digits on screen, pixels: smaller is hard to read at 1280 x 720.
    static constexpr float kMinDigitPixels = 16.f;

private:
    engine::Routine ClearLater();
    /// The label of the child "Text (TMP)", looked up on first use.
    engine::TextMesh* Label();
    /// Grows the text when the camera would show its digits smaller than kMinDigitPixels.
    void KeepReadable(const engine::TextMesh& label);
    float EmWorld(const engine::TextMesh& label) const;

    engine::TextMesh* mLabel = nullptr;
    engine::RoutineHandle mRoutine;
    glm::vec4 mInk{1.f};
    engine::Vec3 mBornPosition{0.f};
    engine::Vec3 mRiseDirection{0.f, 1.f, 0.f};  // its up, as shown
    float mEm = 0.f;                             // world height of an em, as shown
    float mAge = 0.f;
    float mShowSeconds = kRiseSeconds;
    float mRiseEms = kRiseEms;
    float mHoldShare = kHoldShare;
};

}  // namespace Kiln
