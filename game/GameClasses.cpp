/*
 * Fills a class registry with the game's behaviour classes, each listed here under a text name
 * spelled like its C++ class. Single classes are added directly, while traps, gates and enemies
 * come from three helpers that write into the same registry. The registry passed in is the whole
 * result: nothing is returned or kept here. The fuzz world shows the order in use: the engine's
 * classes first, then these, and only then the engine object and its scenes.
 */
#include "game/GameClasses.h"
#include "engine/core/Reflection.h"
#include "game/enemies/EnemyClasses.h"
#include "game/level/Bonus.h"
#include "game/level/CaiLo.h"
#include "game/level/CheckPointBoss.h"
#include "game/level/Checkpoint.h"
#include "game/level/Finish.h"
#include "game/level/GateClasses.h"
#include "game/level/HPFly.h"
#include "game/level/KillZone.h"
#include "game/level/MovingPlatform.h"
#include "game/level/TerrainArt.h"
#include "game/level/ThungGo.h"
#include "game/level/TrapClasses.h"
#include "game/level/TriggerActive.h"
#include "game/meta/ChatStory.h"
#include "game/meta/CotTruyen.h"
#include "game/meta/CotTruyenEnd.h"
#include "game/meta/EntryAutoPlay.h"
#include "game/meta/FirstScene.h"
#include "game/meta/MenuStandIn.h"
#include "game/meta/ScriptSkipAnim.h"
#include "game/meta/UnlockAll.h"
#include "game/meta/waigua.h"
#include "game/play/BlackScreen.h"
#include "game/play/FinishAnim.h"
#include "game/play/MainEventsLog.h"
#include "game/play/SkillKeys.h"
#include "game/play/Touch_BTN_Back.h"
#include "game/play/Touch_BTN_Next.h"
#include "game/play/Touch_BTN_Play.h"
#include "game/play/Touch_BTN_Restart.h"
#include "game/player/BillBoard.h"
#include "game/player/CameraFollowTarget.h"
#include "game/player/CameraTarget.h"
#include "game/player/CameraTouchControl.h"
#include "game/player/ConstrainedCamera.h"
#include "game/player/DeviceControls.h"
#include "game/player/FiTieu.h"
#include "game/player/FiTieuGolden.h"
#include "game/player/FiTieuPool.h"
#include "game/player/EffectController.h"
#include "game/player/EffectShowcase.h"
#include "game/player/HUDText.h"
#include "game/player/HUDTextChild.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/NinjaPlatformRoot.h"
#include "game/player/PlayerDash.h"
#include "game/player/Ragdoll.h"
#include "game/player/Touch_BTN_Arrows.h"
#include "game/player/Touch_BTN_Jump.h"
#include "game/player/XacChetChay.h"
#include "game/player/VongBaoVe.h"

namespace game {

// Has to run before registerGameScenes, which looks up the class info of MainEventsLog and throws
// a DataError when that class is not registered. A new behaviour needs its header included above
// and its own line here, or a place in the helper for its group; defining the class alone does not
// let data name it.
void registerGameClasses(engine::ClassRegistry& registry) {
    // Level objects.
    registry.add<Bonus>("Bonus");
    // The string is separate from the type, and it is what data files spell. If a C++ class is
    // renamed, keep its old string here or change the files that use it as well; the compiler
    // cannot notice a mismatch between the two.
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
    // This call and the gate one below stand for whole groups, so look in those helpers for a trap
    // or gate name that this list does not show. Their names share one registry with the ones
    // added here and should stay distinct from them.
    registerTrapClasses(registry);
    registerGateClasses(registry);

    // Level play.
    registry.add<MainEventsLog>("MainEventsLog");
    registry.add<BlackScreen>("BlackScreen");
    registry.add<SkillKeys>("SkillKeys");
    registry.add<FinishAnim>("FinishAnim");
    // The underscores belong to the registered name, as they do for the other Touch_BTN_ entries;
    // data has to spell them the same way.
    registry.add<Touch_BTN_Restart>("Touch_BTN_Restart");
    registry.add<Touch_BTN_Next>("Touch_BTN_Next");
    registry.add<Touch_BTN_Back>("Touch_BTN_Back");
    registry.add<Touch_BTN_Play>("Touch_BTN_Play");

    // The ninja, its camera and its controls.
    registry.add<NinjaMovementScript>("NinjaMovementScript");
    registry.add<NinjaPlatformRoot>("NinjaPlatformRoot");
    registry.add<PlayerDash>("PlayerDash");
    registry.add<Ragdoll>("Ragdoll");
    registry.add<XacChetChay>("XacChetChay");
    registry.add<CameraFollowTarget>("CameraFollowTarget");
    registry.add<CameraTouchControl>("CameraTouchControl");
    registry.add<CameraTarget>("CameraTarget");
    registry.add<ConstrainedCamera>("ConstrainedCamera");
    registry.add<BillBoard>("BillBoard");
    registry.add<DeviceControls>("DeviceControls");
    registry.add<FiTieu>("FiTieu");
    registry.add<FiTieuGolden>("FiTieuGolden");
    registry.add<FiTieuPool>("FiTieuPool");
    registry.add<Touch_BTN_Arrows>("Touch_BTN_Arrows");
    registry.add<Touch_BTN_Jump>("Touch_BTN_Jump");

    // Effects, the shield ring and the floating texts.
    registry.add<EffectController>("EffectController");
    registry.add<VongBaoVe>("VongBaoVe");
    registry.add<HUDText>("HUDText");
    registry.add<HUDTextChild>("HUDTextChild");
    registry.add<EffectShowcase>("EffectShowcase");

    // Entry scene, story scenes, menus and the developer switches.
    registry.add<FirstScene>("FirstScene");
    registry.add<EntryAutoPlay>("EntryAutoPlay");
    registry.add<CotTruyen>("CotTruyen");
    registry.add<ScriptSkipAnim>("ScriptSkipAnim");
    registry.add<ChatStory>("ChatStory");
    registry.add<CotTruyenEnd>("CotTruyenEnd");
    registry.add<MenuStandIn>("MenuStandIn");
    // Lower case in both the class and the string, unlike its neighbours. Changing the string's
    // case would make it a different name.
    registry.add<waigua>("waigua");
    registry.add<UnlockAll>("UnlockAll");

    // Enemies are a group of their own, with their names listed in the helper; a new enemy belongs
    // there rather than in this function.
    registerEnemyClasses(registry);
}

}  // namespace game
