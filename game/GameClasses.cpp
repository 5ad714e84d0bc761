#include "game/GameClasses.h"
#include "engine/core/Reflection.h"

namespace game {

// Each folder lists its own classes in its *Classes.cpp.
void registerLevelClasses(engine::ClassRegistry& registry);
void registerPlayClasses(engine::ClassRegistry& registry);
void registerPlayerClasses(engine::ClassRegistry& registry);
void registerEnemyClasses(engine::ClassRegistry& registry);
void registerBossClasses(engine::ClassRegistry& registry);
void registerMetaClasses(engine::ClassRegistry& registry);
void registerServiceClasses(engine::ClassRegistry& registry);

void registerGameClasses(engine::ClassRegistry& registry) {
    registerLevelClasses(registry);
    registerPlayClasses(registry);
    registerPlayerClasses(registry);
    registerEnemyClasses(registry);
    registerBossClasses(registry);
    registerMetaClasses(registry);
    registerServiceClasses(registry);
}

}  // namespace game
