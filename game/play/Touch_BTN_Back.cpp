/*
 * Loads "LevelSelect" from act(), which the base class calls once the time scale is reset.
 */
#include "game/play/Touch_BTN_Back.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace game {

void Touch_BTN_Back::describe(engine::ClassBuilder<Touch_BTN_Back>& b) { b.inherit<TouchSceneButton>(); }

void Touch_BTN_Back::act() {
    engine().scenes().load("LevelSelect");
}

}  // namespace game
