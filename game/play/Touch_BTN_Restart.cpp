/*
 * Reloads the running scene by passing its active index back to the scene manager, without needing
 * a name.
 */
#include "game/play/Touch_BTN_Restart.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace game {

void Touch_BTN_Restart::describe(engine::ClassBuilder<Touch_BTN_Restart>& b) { b.inherit<TouchSceneButton>(); }

void Touch_BTN_Restart::act() {
    engine().scenes().load(engine().scenes().activeIndex());
}

}  // namespace game
