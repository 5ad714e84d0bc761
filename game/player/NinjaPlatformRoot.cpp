/*
 * Keeps this object at RootedTo's position; with none set, it stays put.
 */
#include "game/player/NinjaPlatformRoot.h"
#include "engine/core/Object.h"

namespace game {

void NinjaPlatformRoot::update() {
    if (RootedTo) transform().setPosition(RootedTo->transform().position());
}

}  // namespace game
