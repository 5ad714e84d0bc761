#include "engine/core/SystemPages.h"
#include "engine/core/Log.h"
#include <SDL.h>

namespace engine {

SystemPages::SystemPages(Engine& engine) {
    if (!engine.options().headless)
        opener_ = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
}

void SystemPages::open(const std::string& address) {
    opened_.push_back(address);
    if (opener_ && !opener_(address)) log::info("the system could not open {}", address);
}

}  // namespace engine
