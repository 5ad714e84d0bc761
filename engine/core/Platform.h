#pragma once

namespace engine::platform {

// Stops the screen from dimming or sleeping while the game runs (or lets it again).
void keepScreenAwake(bool awake);
bool screenKeptAwake();

}  // namespace engine::platform
