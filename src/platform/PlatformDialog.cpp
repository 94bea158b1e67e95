/*
 * Connects a window's close button to Close in Awake, which needs btnClose already filled in by
 * LoadFields; hideOnClose then decides whether Close deactivates the window's object or destroys
 * it.
 */
#include "platform/PlatformDialog.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Brisk {

void PlatformDialog::LoadFields(const engine::FieldReader& fields) {
    btnClose = fields.ComponentRef<engine::Button>("btnClose");
    hideOnClose = fields.Bool("hideOnClose", hideOnClose);
}

void PlatformDialog::Awake() {
    if (btnClose) btnClose->onClick.Connect([this] { Close(); });
}

void PlatformDialog::Close() {
    if (hideOnClose)
        gameObject().SetActive(false);
    else
        engine::GameObject::Destroy(&gameObject());
}

}  // namespace Brisk
