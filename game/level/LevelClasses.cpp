#include "engine/core/Reflection.h"
#include "game/level/Bonus.h"
#include "game/level/CaiLo.h"
#include "game/level/CheckPointBoss.h"
#include "game/level/Checkpoint.h"
#include "game/level/Finish.h"
#include "game/level/HPFly.h"
#include "game/level/KillZone.h"
#include "game/level/MovingPlatform.h"
#include "game/level/TerrainArt.h"
#include "game/level/ThungGo.h"
#include "game/level/TriggerActive.h"

namespace game {

// The level objects that maps and templates can name.
void registerLevelClasses(engine::ClassRegistry& registry) {
    registry.add<Bonus>("Bonus");
    registry.add<CaiLo>("CaiLo");
    registry.add<ThungGo>("ThungGo");
    registry.add<Checkpoint>("Checkpoint");
    registry.add<CheckPointBoss>("CheckPointBoss");
    registry.add<Finish>("Finish");
    registry.add<KillZone>("KillZone");
    registry.add<TriggerActive>("TriggerActive");
    registry.add<HPFly>("HPFly");
    registry.add<MovingPlatform>("MovingPlatform");
    registry.add<TerrainArt>("TerrainArt");
}

}  // namespace game
