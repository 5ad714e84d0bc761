#include "game/play/BlackScreen.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/MainEventsLog.h"

namespace game {

namespace {

MainEventsLog* controller(engine::Scene& scene) {
    engine::Object* o = scene.findWithTag("MainEventLog");
    return o ? o->getComponent<MainEventsLog>() : nullptr;
}

}  // namespace

void BlackScreen::describe(engine::ClassBuilder<BlackScreen>& b) {
    b.operation("okmen", &BlackScreen::okmen).operation("okmenlv1", &BlackScreen::okmenlv1);
}

void BlackScreen::okmen() {
    if (auto* c = controller(scene())) c->FadeInDone();
}

void BlackScreen::okmenlv1(int i) {
    if (auto* c = controller(scene())) c->FadeInDonelv1(i);
}

}  // namespace game
