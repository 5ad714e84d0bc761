#include "game/GameClasses.h"
#include "engine/core/Reflection.h"
#include "game/level/MovingPlatform.h"
#include "game/level/TerrainArt.h"
#include "game/play/MainEventsLog.h"
#include "game/player/BillBoard.h"
#include "game/player/CameraFollowTarget.h"
#include "game/player/CameraTarget.h"
#include "game/player/CameraTouchControl.h"
#include "game/player/ConstrainedCamera.h"
#include "game/player/EffectController.h"
#include "game/player/EffectShowcase.h"
#include "game/player/HUDText.h"
#include "game/player/HUDTextChild.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/NinjaPlatformRoot.h"
#include "game/player/Touch_BTN_Arrows.h"
#include "game/player/Touch_BTN_Jump.h"
#include "game/player/VongBaoVe.h"

namespace game {

void registerGameClasses(engine::ClassRegistry& registry) {
    // Level objects.
    registry.add<MovingPlatform>("MovingPlatform");
    registry.add<TerrainArt>("TerrainArt");

    // Level play.
    registry.add<MainEventsLog>("MainEventsLog");

    // The ninja, its camera and its controls.
    registry.add<NinjaMovementScript>("NinjaMovementScript");
    registry.add<NinjaPlatformRoot>("NinjaPlatformRoot");
    registry.add<CameraFollowTarget>("CameraFollowTarget");
    registry.add<CameraTouchControl>("CameraTouchControl");
    registry.add<CameraTarget>("CameraTarget");
    registry.add<ConstrainedCamera>("ConstrainedCamera");
    registry.add<BillBoard>("BillBoard");
    registry.add<Touch_BTN_Arrows>("Touch_BTN_Arrows");
    registry.add<Touch_BTN_Jump>("Touch_BTN_Jump");

    // Effects, the shield ring and the floating texts.
    registry.add<EffectController>("EffectController");
    registry.add<VongBaoVe>("VongBaoVe");
    registry.add<HUDText>("HUDText");
    registry.add<HUDTextChild>("HUDTextChild");
    registry.add<EffectShowcase>("EffectShowcase");
}

}  // namespace game
