#pragma once

#include <cstdint>

namespace engine {
struct TextureImage;
}

namespace Kiln {

enum class TipType : std::int32_t { Guide = 0, News = 1, Gift = 2 };

/// One offered tip. A producer marks it out when it announces it; whoever holds it last (the tip
/// button, or the window it opened) gives it back with Recycle(), which counts only once.
class TipInfo {
public:
    virtual ~TipInfo() = default;

    TipType tipType = TipType::Guide;
    bool canUse = true;

    void Init(TipType type) { tipType = type; }
    virtual void Use() { canUse = false; }
    virtual void Recycle() { canUse = true; }
    virtual void LogicUpdate() {}
    /// The tip's picture; none in the base.
    virtual const engine::TextureImage* TipSprite() const { return nullptr; }

    /// Announced and not yet given back.
    bool IsOut() const { return mOut; }
    void MarkOut() { mOut = true; }

protected:
    /// Clears the out mark; false when the tip was not out (a second give-back counts nothing).
    bool TakeBack() {
        const bool wasOut = mOut;
        mOut = false;
        return wasOut;
    }

private:
    bool mOut = false;
};

/// Marks `tip` out and sends ShowTip [tip].
void AnnounceTip(TipInfo* tip);

}  // namespace Kiln
