#include "engine/core/Reflection.h"
#include "game/play/BillBoard.h"
#include "game/play/BlackScreen.h"
#include "game/play/CameraFollowTarget.h"
#include "game/play/CameraTarget.h"
#include "game/play/ConstrainedCamera.h"
#include "game/play/EffectController.h"
#include "game/play/EffectShowcase.h"
#include "game/play/FinishAnim.h"
#include "game/play/HUDText.h"
#include "game/play/HUDTextChild.h"
#include "game/play/MainEventsLog.h"
#include "game/play/Touch_BTN_Back.h"
#include "game/play/Touch_BTN_Next.h"
#include "game/play/Touch_BTN_Play.h"
#include "game/play/Touch_BTN_Restart.h"
#include "game/play/VongBaoVe.h"

namespace game {

// The level play controller with the panels and buttons it drives, and the
// level-wide services: the cameras, the effects and the floating texts.
void registerPlayClasses(engine::ClassRegistry& registry) {
    registry.add<MainEventsLog>("MainEventsLog");
    registry.add<BlackScreen>("BlackScreen");
    registry.add<FinishAnim>("FinishAnim");
    registry.add<Touch_BTN_Restart>("Touch_BTN_Restart");
    registry.add<Touch_BTN_Next>("Touch_BTN_Next");
    registry.add<Touch_BTN_Back>("Touch_BTN_Back");
    registry.add<Touch_BTN_Play>("Touch_BTN_Play");

    // The level's cameras.
    registry.add<CameraFollowTarget>("CameraFollowTarget");
    registry.add<CameraTarget>("CameraTarget");
    registry.add<ConstrainedCamera>("ConstrainedCamera");
    registry.add<BillBoard>("BillBoard");

    // Effects, the shield ring and the floating texts.
    registry.add<EffectController>("EffectController");
    registry.add<VongBaoVe>("VongBaoVe");
    registry.add<HUDText>("HUDText");
    registry.add<HUDTextChild>("HUDTextChild");
    registry.add<EffectShowcase>("EffectShowcase");
}

}  // namespace game
