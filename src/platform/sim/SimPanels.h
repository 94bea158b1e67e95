#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/math/Math.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Brisk {

/// Small builders for the simulated phone's overlays: rounded dark panels, white text, a round
/// close button. Sizes in canvas units of a 720 x 1280 reference.
namespace SimPanels {

inline const glm::vec4 kBackdrop{0.f, 0.f, 0.f, 0.72f};
inline const glm::vec4 kPanel{0.13f, 0.14f, 0.17f, 0.97f};
inline const glm::vec4 kInset{0.22f, 0.24f, 0.29f, 1.f};
inline const glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
inline const glm::vec4 kAccent{0.18f, 0.62f, 0.95f, 1.f};

/// A rectangle anchored between `anchorMin` and `anchorMax` of its parent, centred on its
/// anchors' reference point plus `position`.
engine::RectTransform* Rect(const std::string& name, engine::Transform& parent, engine::Vec2 anchorMin,
                            engine::Vec2 anchorMax, engine::Vec2 size,
                            engine::Vec2 position = engine::Vec2(0.f));
/// A rectangle stretched over its parent, inset by `margin` on every side.
engine::RectTransform* Fill(const std::string& name, engine::Transform& parent, float margin = 0.f);
engine::Image* Paint(engine::RectTransform* rect, const glm::vec4& color, float cornerRadius = 0.f);
engine::Text* Label(engine::RectTransform* rect, const std::string& text, float fontSize);
/// A round "×" in the top-right corner of `parent`.
engine::Button* CloseButton(engine::Transform& parent);
/// A rounded button with a caption.
engine::Button* TextButton(const std::string& name, engine::Transform& parent, engine::Vec2 position,
                           const std::string& caption, const glm::vec4& color);

}  // namespace SimPanels
}  // namespace Brisk
