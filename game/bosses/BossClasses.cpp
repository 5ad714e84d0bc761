/*
 * Ties each boss class to the string by which data asks for it. The string is separate from the
 * C++ type name, so a class can be renamed freely, but changing a string means changing the maps
 * and templates that use it as well.
 */
#include "engine/core/Reflection.h"
#include "game/bosses/BossDragon.h"
#include "game/bosses/Chimera.h"
#include "game/bosses/CongBoss.h"
#include "game/bosses/Enemy_FlyBoss.h"
#include "game/bosses/HPFlyDrogon.h"
#include "game/bosses/OrochiAnimation.h"
#include "game/bosses/OrochiBoss.h"
#include "game/bosses/OrochiSoul.h"
#include "game/bosses/jumpboss.h"

namespace game {

// The bosses and their encounters that maps and templates can name.
void registerBossClasses(engine::ClassRegistry& registry) {
    registry.add<OrochiBoss>("OrochiBoss");
    registry.add<OrochiSoul>("OrochiSoul");
    registry.add<OrochiAnimation>("OrochiAnimation");
    registry.add<Enemy_FlyBoss>("Enemy_FlyBoss");
    registry.add<HPFlyDrogon>("HPFlyDrogon");
    registry.add<CongBoss>("CongBoss");
    registry.add<jumpboss>("jumpboss");
    registry.add<Chimera>("Chimera");
    registry.add<BossDragon>("BossDragon");
}

}  // namespace game
