#include "engine/core/Platform.h"
#include <SDL.h>

namespace engine::platform {

namespace {
bool keptAwake = false;
}

void keepScreenAwake(bool awake) {
    keptAwake = awake;
    // The hint covers a video subsystem started later; the call the running one.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, awake ? "0" : "1");
    if (SDL_WasInit(SDL_INIT_VIDEO)) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool screenKeptAwake() { return keptAwake; }

}  // namespace engine::platform
