#include "engine/ui/Graphic.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Graphic::~Graphic() {
    UiSystem::Instance().Invalidate();
}

void Graphic::OnEnable() {
    UiSystem::Instance().Invalidate();
}

void Graphic::OnDisable() {
    // The hit list may hold this graphic until the next pass: never hit what is gone.
    UiSystem::Instance().Invalidate();
}

void Graphic::LoadFields(const FieldReader& fields) {
    color = fields.Color("color", color);
    raycastTarget = fields.Bool("raycastTarget", raycastTarget);
}

}  // namespace engine
