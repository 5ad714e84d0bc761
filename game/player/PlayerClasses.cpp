/*
 * Adds the ninja's behaviours to the class registry, each under a string equal to its C++ class
 * name, while the fields and operations of a class are named in its own describe().
 */
#include "game/player/TouchLayoutEditor.h"
#include "game/player/TouchLayoutHud.h"
#include "engine/core/Reflection.h"
#include "game/player/CameraTouchControl.h"
#include "game/player/DeviceControls.h"
#include "game/player/FiTieu.h"
#include "game/player/FiTieuGolden.h"
#include "game/player/FiTieuPool.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/NinjaPlatformRoot.h"
#include "game/player/PlayerDash.h"
#include "game/player/Ragdoll.h"
#include "game/player/SkillKeys.h"
#include "game/player/Touch_BTN_Arrows.h"
#include "game/player/Touch_BTN_Jump.h"
#include "game/player/XacChetChay.h"

namespace game {

// The ninja, its controls and its shurikens.
void registerPlayerClasses(engine::ClassRegistry& registry) {
    // The string is separate from the type: renaming the class alone leaves the registered name as
    // it was.
    registry.add<NinjaMovementScript>("NinjaMovementScript");
    registry.add<NinjaPlatformRoot>("NinjaPlatformRoot");
    registry.add<PlayerDash>("PlayerDash");
    registry.add<TouchLayoutHud>("TouchLayoutHud");
    registry.add<TouchLayoutEditor>("TouchLayoutEditor");
    registry.add<Ragdoll>("Ragdoll");
    registry.add<XacChetChay>("XacChetChay");
    // TouchLayoutEditor compares className() with this same spelling to switch the camera control
    // off while it is open.
    registry.add<CameraTouchControl>("CameraTouchControl");
    registry.add<DeviceControls>("DeviceControls");
    registry.add<SkillKeys>("SkillKeys");
    registry.add<FiTieu>("FiTieu");
    registry.add<FiTieuGolden>("FiTieuGolden");
    registry.add<FiTieuPool>("FiTieuPool");
    registry.add<Touch_BTN_Arrows>("Touch_BTN_Arrows");
    registry.add<Touch_BTN_Jump>("Touch_BTN_Jump");
}

}  // namespace game
