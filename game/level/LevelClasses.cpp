/*
 * Fills the class registry with the level behaviours, pairing each C++ type with the string that
 * data uses for it. In each call the string equals the class name, and a class's own describe()
 * gives the fields that data can set. The calls are independent of each other, so their grouping
 * is only for reading.
 */
#include "engine/core/Reflection.h"
#include "game/level/ArenaLock.h"
#include "game/level/AutoDestruc.h"
#include "game/level/AutoDestruct.h"
#include "game/level/AutoRotator.h"
#include "game/level/Bonus.h"
#include "game/level/CaiLo.h"
#include "game/level/CheckPointBoss.h"
#include "game/level/Checkpoint.h"
#include "game/level/CloseKey.h"
#include "game/level/ConPortal.h"
#include "game/level/CongChao.h"
#include "game/level/CotPhunDoc.h"
#include "game/level/CotPhunDocSole.h"
#include "game/level/CucMau.h"
#include "game/level/DatTut.h"
#include "game/level/DauBiNgo.h"
#include "game/level/DeadTime.h"
#include "game/level/Destroy.h"
#include "game/level/DestroySelf.h"
#include "game/level/DeviceText.h"
#include "game/level/Finish.h"
#include "game/level/Guid.h"
#include "game/level/GuideTrigger.h"
#include "game/level/HPFly.h"
#include "game/level/HamMo.h"
#include "game/level/HuongDan.h"
#include "game/level/KillZone.h"
#include "game/level/LaunchDelayDestroy.h"
#include "game/level/MovingPlatform.h"
#include "game/level/NextPageButton.h"
#include "game/level/NinjaCollectible.h"
#include "game/level/RotanteZ.h"
#include "game/level/Rotate.h"
#include "game/level/RotateObject.h"
#include "game/level/TerrainArt.h"
#include "game/level/ThungGo.h"
#include "game/level/TranslateObject.h"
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
#include "game/level/Twist.h"
#include "game/level/WeatherLoop.h"
#include "game/level/WorldLook.h"

namespace game {

// The level objects that maps and templates can name.
void registerLevelClasses(engine::ClassRegistry& registry) {
    // The string is the key that data depends on: renaming the C++ type alone leaves maps and
    // templates working, while changing the string breaks those that use the old one.
    registry.add<Bonus>("Bonus");
    registry.add<CaiLo>("CaiLo");
    registry.add<ThungGo>("ThungGo");
    registry.add<Checkpoint>("Checkpoint");
    registry.add<CheckPointBoss>("CheckPointBoss");
    registry.add<Finish>("Finish");
    registry.add<KillZone>("KillZone");
    registry.add<TriggerActive>("TriggerActive");
    registry.add<ArenaLock>("ArenaLock");
    registry.add<HPFly>("HPFly");
    registry.add<MovingPlatform>("MovingPlatform");
    // LevelLoader::terrainObject writes this exact string as the class of the art component of
    // every terrain shape, so the two must change together.
    registry.add<TerrainArt>("TerrainArt");
    // LevelLoader::wearWorld compares a template's root components with this string and sets the
    // override "WorldLook.world". Under another name the comparison would find nothing, and
    // scenery would no longer be given its level's world.
    registry.add<WorldLook>("WorldLook");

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

    // Gates and portals.
    registry.add<CongChao>("CongChao");
    registry.add<ConPortal>("ConPortal");

    // Tutorials and their cards.
    registry.add<GuideTrigger>("GuideTrigger");
    registry.add<HuongDan>("HuongDan");
    registry.add<Guid>("Guid");
    registry.add<NextPageButton>("NextPageButton");
    registry.add<CloseKey>("CloseKey");
    registry.add<DeviceText>("DeviceText");

    // Scenery: weather, the pumpkin head, movers and timed removers.
    registry.add<WeatherLoop>("WeatherLoop");
    registry.add<DauBiNgo>("DauBiNgo");
    registry.add<Destroy>("Destroy");
    // AutoDestruc and AutoDestruct differ by one letter but are separate classes, so a slip in
    // data picks the other one instead of giving an unknown name.
    registry.add<AutoDestruc>("AutoDestruc");
    // Its describe() adds no fields, so data can attach it but cannot change the 7.5 second delay.
    registry.add<LaunchDelayDestroy>("LaunchDelayDestroy");
    registry.add<AutoDestruct>("AutoDestruct");
    registry.add<DestroySelf>("DestroySelf");
    registry.add<AutoRotator>("AutoRotator");
    registry.add<RotanteZ>("RotanteZ");
    registry.add<Twist>("Twist");
    // Rotate and RotateObject are also separate classes, each with its own header; neither string
    // stands in for the other.
    registry.add<Rotate>("Rotate");
    registry.add<RotateObject>("RotateObject");
    registry.add<TranslateObject>("TranslateObject");
}

}  // namespace game
