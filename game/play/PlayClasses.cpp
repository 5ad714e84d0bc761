#include "engine/core/Reflection.h"
#include "game/play/BlackScreen.h"
#include "game/play/FinishAnim.h"
#include "game/play/MainEventsLog.h"
#include "game/play/SkillKeys.h"
#include "game/play/Touch_BTN_Back.h"
#include "game/play/Touch_BTN_Next.h"
#include "game/play/Touch_BTN_Play.h"
#include "game/play/Touch_BTN_Restart.h"

namespace game {

// The level play controller and the panels and buttons it drives.
void registerPlayClasses(engine::ClassRegistry& registry) {
    registry.add<MainEventsLog>("MainEventsLog");
    registry.add<BlackScreen>("BlackScreen");
    registry.add<SkillKeys>("SkillKeys");
    registry.add<FinishAnim>("FinishAnim");
    registry.add<Touch_BTN_Restart>("Touch_BTN_Restart");
    registry.add<Touch_BTN_Next>("Touch_BTN_Next");
    registry.add<Touch_BTN_Back>("Touch_BTN_Back");
    registry.add<Touch_BTN_Play>("Touch_BTN_Play");
}

}  // namespace game
