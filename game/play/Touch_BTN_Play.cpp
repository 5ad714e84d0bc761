/*
 * Loads "LevelSelect" on an armed release; the press handling and fields come from the base class.
 */
#include "game/play/Touch_BTN_Play.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace game {

void Touch_BTN_Play::describe(engine::ClassBuilder<Touch_BTN_Play>& b) { b.inherit<TouchSceneButton>(); }

void Touch_BTN_Play::act() {
    engine().scenes().load("LevelSelect");
}

}  // namespace game
