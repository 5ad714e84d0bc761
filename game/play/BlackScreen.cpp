/*
 * Passes two animation events on to the scene's MainEventsLog, looked up at each call; when there
 * is none, the event is dropped. The second event carries a number along.
 */
#include "game/play/BlackScreen.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/MainEventsLog.h"

namespace game {

void BlackScreen::describe(engine::ClassBuilder<BlackScreen>& b) {
    b.operation("okmen", &BlackScreen::okmen).operation("okmenlv1", &BlackScreen::okmenlv1);
}

void BlackScreen::okmen() {
    if (auto* c = MainEventsLog::inScene(scene())) c->FadeInDone();
}

void BlackScreen::okmenlv1(int i) {
    if (auto* c = MainEventsLog::inScene(scene())) c->FadeInDonelv1(i);
}

}  // namespace game
