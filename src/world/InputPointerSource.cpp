/*
 * Forwards pointer queries to the engine's input, with button 0 as the press, and the UI check to
 * a shared helper; it holds no state between calls.
 */
#include "world/InputPointerSource.h"

#include "engine/input/Input.h"
#include "framework/util/Util.h"

namespace Kiln {

bool InputPointerSource::Pressed() {
    return engine::Input::GetMouseButtonDown(0);
}
bool InputPointerSource::Held() {
    return engine::Input::GetMouseButton(0);
}
bool InputPointerSource::Released() {
    return engine::Input::GetMouseButtonUp(0);
}
engine::Vec2 InputPointerSource::Position() {
    return engine::Input::mousePosition();
}
bool InputPointerSource::OverUI() {
    return Brisk::Util::IsPointerOverUIObject();
}

}  // namespace Kiln
