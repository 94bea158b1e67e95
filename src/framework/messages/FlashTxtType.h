#pragma once

namespace Brisk {

/// The kinds of flash text. The flash-text manager owns the members; the messages only carry
/// the value.
enum class FlashTxtType : int {};

}  // namespace Brisk
