/*
 * Loads the gradient's two colours, handing the reader each current value with its field name.
 */
#include "engine/render/CameraBackground.h"

#include "engine/assets/FieldReader.h"

namespace engine {

void CameraBackground::LoadFields(const FieldReader& fields) {
    top = fields.Color("top", top);
    bottom = fields.Color("bottom", bottom);
}

}  // namespace engine
