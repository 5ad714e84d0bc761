#include "engine/core/Reflection.h"
#include "game/level/Bonus.h"
#include "game/level/CaiLo.h"
#include "game/level/CheckPointBoss.h"
#include "game/level/Checkpoint.h"
#include "game/level/CotPhunDoc.h"
#include "game/level/CotPhunDocSole.h"
#include "game/level/CucMau.h"
#include "game/level/DatTut.h"
#include "game/level/DeadTime.h"
#include "game/level/Finish.h"
#include "game/level/HPFly.h"
#include "game/level/HamMo.h"
#include "game/level/KillZone.h"
#include "game/level/MovingPlatform.h"
#include "game/level/NinjaCollectible.h"
#include "game/level/TerrainArt.h"
#include "game/level/ThungGo.h"
#include "game/level/Trap1.h"
#include "game/level/Trap2.h"
#include "game/level/Trap2Childrent.h"
#include "game/level/Trap3.h"
#include "game/level/Trap6.h"
#include "game/level/Trap7.h"
#include "game/level/TrapBayGau.h"
#include "game/level/TrapLong.h"
#include "game/level/TrapLongCaiLong.h"
#include "game/level/TrapLongLinh.h"
#include "game/level/TrapMay.h"
#include "game/level/TrapSet.h"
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

    // Traps.
    registry.add<Trap1>("Trap1");
    registry.add<Trap2>("Trap2");
    registry.add<Trap2Childrent>("Trap2Childrent");
    registry.add<Trap3>("Trap3");
    registry.add<Trap6>("Trap6");
    registry.add<Trap7>("Trap7");
    registry.add<TrapSet>("TrapSet");
    registry.add<TrapMay>("TrapMay");
    registry.add<TrapBayGau>("TrapBayGau");
    registry.add<TrapLong>("TrapLong");
    registry.add<TrapLongLinh>("TrapLongLinh");
    registry.add<TrapLongCaiLong>("TrapLongCaiLong");
    registry.add<CotPhunDoc>("CotPhunDoc");
    registry.add<CotPhunDocSole>("CotPhunDocSole");
    registry.add<DatTut>("DatTut");
    registry.add<HamMo>("HamMo");
    registry.add<DeadTime>("DeadTime");

    // The soul prop and the health drop.
    registry.add<NinjaCollectible>("NinjaCollectible");
    registry.add<CucMau>("CucMau");
}

}  // namespace game
