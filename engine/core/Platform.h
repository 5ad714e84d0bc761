#pragma once

namespace engine::platform {

// Stops the screen from dimming or sleeping while the game runs (or lets it again).
void keepScreenAwake(bool awake);
bool screenKeptAwake();

// The screen's cut-off edges in pixels (notch, rounded corners, gesture bar),
// as the device reported them last; all 0 on a desktop. The Android activity
// reports them from its own thread whenever they change.
struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
};
void setDeviceSafeInsets(Insets insets);
Insets deviceSafeInsets();

}  // namespace engine::platform
