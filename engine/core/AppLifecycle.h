#pragma once
#include "engine/core/Engine.h"
#include <SDL.h>
#include <array>

namespace engine {

// A phone's life for the game: going to the background, coming back, and the
// system asking for memory.
//
// Going to the background tells every running behaviour (onApplicationPause,
// where the level pauses itself), stops every sound and holds the music, then
// commits the store, all before the event's delivery returns: a phone may end
// the process at any moment after that, and what was committed is what the
// player keeps. Coming back lets the music go on and tells the behaviours; the
// game itself goes on only when the player says so. Low memory frees what can
// be made again: the sprites' textures, sprites nothing holds, and the
// decoded samples of sounds not playing.
//
// SDL delivers these events through an event watch, called as the event is
// pushed; on Android (SDL 2.26) and iOS that happens on the game's thread,
// inside its SDL_PollEvent. The same events then come out of the queue, and
// handleEvent() takes those the watch did not (pushed from another thread, or
// while SDL's event loop was restarted and the watch with it) and skips the rest.
class AppLifecycle : public EngineService {
public:
    explicit AppLifecycle(Engine& engine);
    ~AppLifecycle() override;
    AppLifecycle(const AppLifecycle&) = delete;
    AppLifecycle& operator=(const AppLifecycle&) = delete;

    // An event polled from SDL's queue; true when it was one of the application events.
    bool handleEvent(const SDL_Event& event);
    void beginFrame() override;

    void enterBackground();
    void enterForeground();
    void lowMemory();

    bool inBackground() const { return background_; }
    // How many times memory ran short, and what the last time freed.
    int memoryWarnings() const { return memoryWarnings_; }
    struct Released {
        int textures = 0;
        int sprites = 0;
        int sounds = 0;
    };
    const Released& lastRelease() const { return lastRelease_; }

private:
    static int watch(void* self, SDL_Event* event);
    // The application event of this SDL type, or -1.
    static int kindOf(Uint32 type);
    void act(int kind);

    Engine& engine_;
    SDL_threadID thread_;
    bool background_ = false;
    int memoryWarnings_ = 0;
    Released lastRelease_;
    // Per kind: events the watch has handled whose queued copies are still to come.
    std::array<int, 6> handledByWatch_{};
};

}  // namespace engine
