/*
 * Loads a scene chosen by data: nextLevel is registered beside the inherited fields and read in
 * act().
 */
#include "game/play/Touch_BTN_Next.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace game {

void Touch_BTN_Next::describe(engine::ClassBuilder<Touch_BTN_Next>& b) {
    b.inherit<TouchSceneButton>().field("nextLevel", &Touch_BTN_Next::nextLevel);
}

void Touch_BTN_Next::act() {
    engine().scenes().load(nextLevel);
}

}  // namespace game
