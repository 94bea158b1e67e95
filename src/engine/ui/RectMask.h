#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

/// Clips everything below it to its own rectangle (a scissor rectangle in the draw list); what
/// lies outside is neither drawn nor hit.
class RectMask : public UiBehaviour {};

}  // namespace engine
