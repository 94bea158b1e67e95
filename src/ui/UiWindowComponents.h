#pragma once

namespace Kiln {

/// Registers every window and window control type the UI templates name; call before the first
/// window opens.
void RegisterUiWindowComponents();
/// The main window and its views; the floor, world, settings, message and loading windows.
void RegisterMainWindowComponents();
void RegisterSmallWindowComponents();

}  // namespace Kiln

namespace Brisk {
/// The framework's own types: WindowInfo, TzButton, TouchIgnore, MockAdsUI.
void RegisterWindowFrameworkComponents();
}  // namespace Brisk
