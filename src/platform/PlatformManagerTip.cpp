/*
 * Puts a message on the canvas by instantiating the tip template, writing the text into its first
 * child and scheduling its removal.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/PlatformManager.h"

namespace Brisk {

namespace {
constexpr float kTipSeconds = 3.f;
}  // namespace

// A toast on the overlay canvas; its first child holds the text.
void PlatformManager::showTip(const std::string& msg) {
    const engine::Template* tip = engine::Resources::LoadTemplate("UI/ADTip");
    if (!tip || !canvas) {
        engine::Log::Warning("showTip without its template or canvas: " + msg);
        return;
    }
    engine::GameObject* made = engine::Instantiate(tip, &canvas->transform());
    if (!made) return;
    const auto& children = made->transform().children();
    if (auto* text = children.empty() ? nullptr : children.front()->gameObject().GetComponent<engine::Text>())
        text->SetText(msg);
    // Set even when no text component was found, so each created tip goes away and callers need no
    // handle to it.
    engine::GameObject::Destroy(made, kTipSeconds);
}

}  // namespace Brisk
