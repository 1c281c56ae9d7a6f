#pragma once

// Where the built-in pictures live in the program's resources.
namespace veltrane::assets {

inline constexpr const char* trayIcon = ":/assets/tray/tray_icon.ico";
// The tray icon with a red badge, while some account is not protected.
inline constexpr const char* trayAlertIcon = ":/assets/tray/tray_icon_alert.ico";
inline constexpr const char* applicationIconPattern = ":/assets/icons/veltrane_%1.png";
inline constexpr int applicationIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Links the resources into the program (the call keeps the linker from dropping them).
void ensureLoaded();

}  // namespace veltrane::assets
