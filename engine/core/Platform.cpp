#include "engine/core/Platform.h"
#include <SDL.h>
#include <mutex>

namespace engine::platform {

namespace {
bool keptAwake = false;

// Written by the activity's thread, read by the game's.
std::mutex insetsLock;
Insets deviceInsets;
}  // namespace

void keepScreenAwake(bool awake) {
    keptAwake = awake;
    // The hint covers a video subsystem started later; the call the running one.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, awake ? "0" : "1");
    if (SDL_WasInit(SDL_INIT_VIDEO)) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool screenKeptAwake() { return keptAwake; }

void setDeviceSafeInsets(Insets insets) {
    std::lock_guard lock(insetsLock);
    deviceInsets = insets;
}

Insets deviceSafeInsets() {
    std::lock_guard lock(insetsLock);
    return deviceInsets;
}

}  // namespace engine::platform
