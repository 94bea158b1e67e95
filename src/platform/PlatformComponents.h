#pragma once

namespace Brisk {

/// Registers the platform layer's template components (privacy dialog, version label, credits,
/// log view) and the recycling list they use. Safe to call more than once.
void RegisterPlatformComponents();

}  // namespace Brisk
