#include "platform/WebGLInput.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "platform/PlatformManager.h"

namespace Brisk {

void WebGLInput::Awake() {
    mField = gameObject().GetComponent<engine::InputField>();
    if (!mField) return;
    // The field is on this object and goes with it: the connections need no undoing.
    mField->onSelect.Connect([this] { OnSelect(); });
    mField->onDeselect.Connect([this] { OnDeselect(); });
}

void WebGLInput::OnSelect() {
    const int inputType = mField ? static_cast<int>(mField->contentType) : 0;
    PlatformManager::Instance().showKeyboard(inputType);
}

void WebGLInput::OnDeselect() {
    PlatformManager::Instance().hideKeyboard();
}

}  // namespace Brisk
