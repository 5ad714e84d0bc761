/*
 * Carries SDL's application events to the game: pausing, saving, resuming and freeing memory. An
 * event can arrive twice, first through watch() as it is pushed and later through handleEvent()
 * from the queue, and both lead to act(). The counts in handledByWatch_ let the queued copy be
 * skipped when the watch has already acted. background_ makes entering and leaving the background
 * happen once per trip, however many events announce it.
 */
#include "engine/core/AppLifecycle.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/store/Store.h"

namespace engine {

namespace {

// These values index handledByWatch_, which has six entries: a new kind needs a larger array
// there.
enum Kind { WillBackground, DidBackground, WillForeground, DidForeground, LowMemory, Terminating };

}  // namespace

// The constructing thread is taken as the game's own, so this must be built on the thread that
// runs the game.
AppLifecycle::AppLifecycle(Engine& engine) : engine_(engine), thread_(SDL_ThreadID()) {
    SDL_AddEventWatch(&AppLifecycle::watch, this);
}

void AppLifecycle::beginFrame() {
    // Quitting SDL's event loop (the video closed and opened again) forgets every
    // watch: putting it back each frame keeps exactly one.
    SDL_DelEventWatch(&AppLifecycle::watch, this);
    SDL_AddEventWatch(&AppLifecycle::watch, this);
}

// The watch holds a bare pointer to this object and must be gone before it is.
AppLifecycle::~AppLifecycle() { SDL_DelEventWatch(&AppLifecycle::watch, this); }

int AppLifecycle::kindOf(Uint32 type) {
    switch (type) {
        case SDL_APP_WILLENTERBACKGROUND: return WillBackground;
        case SDL_APP_DIDENTERBACKGROUND: return DidBackground;
        case SDL_APP_WILLENTERFOREGROUND: return WillForeground;
        case SDL_APP_DIDENTERFOREGROUND: return DidForeground;
        case SDL_APP_LOWMEMORY: return LowMemory;
        case SDL_APP_TERMINATING: return Terminating;
        default: return -1;
    }
}

int AppLifecycle::watch(void* self, SDL_Event* event) {
    auto& life = *static_cast<AppLifecycle*>(self);
    const int kind = kindOf(event->type);
    if (kind < 0) return 0;
    // Only the game's own thread may touch the game; another thread's event waits for the queue.
    if (SDL_ThreadID() != life.thread_) return 0;
    ++life.handledByWatch_[size_t(kind)];
    life.act(kind);
    return 0;
}

bool AppLifecycle::handleEvent(const SDL_Event& event) {
    const int kind = kindOf(event.type);
    if (kind < 0) return false;
    int& handled = handledByWatch_[size_t(kind)];
    // One event seen by the watch raises its count to 1; the queued copy lowers it to 0 and does
    // nothing more. A copy that finds 0 was not handled yet and is acted on here.
    if (handled > 0) --handled;
    else act(kind);
    return true;
}

void AppLifecycle::act(int kind) {
    switch (kind) {
        case WillBackground:
        // Whichever of the two comes first does the work; the other returns at the background_
        // check.
        case DidBackground: enterBackground(); break;
        case WillForeground: break;  // the window may not be drawable yet
        case DidForeground: enterForeground(); break;
        case LowMemory: lowMemory(); break;
        case Terminating: engine_.store().commit(); break;
    }
}

void AppLifecycle::enterBackground() {
    if (background_) return;
    background_ = true;
    // Behaviours hear of the pause before the commit, so what they write to the store in their
    // hook is saved with it.
    engine_.scene().runApplicationPause(true);
    if (auto* audio = engine_.findService<Audio>()) audio->suspend();
    if (!engine_.store().commit()) log::warn("background: the save could not be committed; it is retried at the next commit");
    log::info("background: the game is paused and its save committed");
}

void AppLifecycle::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (auto* audio = engine_.findService<Audio>()) audio->resume();
    engine_.scene().runApplicationPause(false);
    log::info("foreground: the game waits for the player");
}

void AppLifecycle::lowMemory() {
    ++memoryWarnings_;
    // Cleared first, so a service that does not exist counts as 0 rather than keeping the previous
    // warning's figure.
    lastRelease_ = {};
    if (auto* renderer = engine_.findService<Renderer>()) lastRelease_.textures = renderer->releaseTextures();
    if (auto* sprites = engine_.findService<SpriteCache>()) lastRelease_.sprites = sprites->releaseUnused();
    if (auto* audio = engine_.findService<Audio>()) lastRelease_.sounds = audio->releaseIdleClips();
    log::info("low memory: freed {} textures, {} sprites and {} sounds", lastRelease_.textures, lastRelease_.sprites,
              lastRelease_.sounds);
}

}  // namespace engine
