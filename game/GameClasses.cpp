#include "game/GameClasses.h"
#include "engine/core/Reflection.h"

namespace game {

void registerGameClasses(engine::ClassRegistry& registry) {
    (void)registry;
}

}  // namespace game
