#include "engine/core/Reflection.h"
#include "game/player/BillBoard.h"
#include "game/player/CameraFollowTarget.h"
#include "game/player/CameraTarget.h"
#include "game/player/CameraTouchControl.h"
#include "game/player/ConstrainedCamera.h"
#include "game/player/DeviceControls.h"
#include "game/player/EffectController.h"
#include "game/player/EffectShowcase.h"
#include "game/player/FiTieu.h"
#include "game/player/FiTieuGolden.h"
#include "game/player/FiTieuPool.h"
#include "game/player/HUDText.h"
#include "game/player/HUDTextChild.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/NinjaPlatformRoot.h"
#include "game/player/PlayerDash.h"
#include "game/player/Ragdoll.h"
#include "game/player/Touch_BTN_Arrows.h"
#include "game/player/Touch_BTN_Jump.h"
#include "game/player/VongBaoVe.h"
#include "game/player/XacChetChay.h"

namespace game {

// The ninja, its camera, its controls, its shurikens and its effects.
void registerPlayerClasses(engine::ClassRegistry& registry) {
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
}

}  // namespace game
