#include "engine/core/Reflection.h"
#include "game/bosses/OrochiAnimation.h"
#include "game/bosses/OrochiBoss.h"
#include "game/bosses/OrochiSoul.h"

namespace game {

// The bosses and their encounters that maps and templates can name.
void registerBossClasses(engine::ClassRegistry& registry) {
    registry.add<OrochiBoss>("OrochiBoss");
    registry.add<OrochiSoul>("OrochiSoul");
    registry.add<OrochiAnimation>("OrochiAnimation");
}

}  // namespace game
