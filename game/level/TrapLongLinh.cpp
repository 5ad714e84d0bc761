/*
 * Gives the caged spearman his laugh and his thrust. start() schedules Hehe by name 0.3 seconds
 * ahead, and Xien is registered as an operation so that it too can be called by name. The effect
 * controller is looked up at each use, and without one the effect is skipped.
 */
#include "game/level/TrapLongLinh.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"

namespace game {

namespace {
constexpr float kLaughDelay = 0.3f;

}  // namespace

void TrapLongLinh::describe(engine::ClassBuilder<TrapLongLinh>& b) {
    b.field("dauGiao", &TrapLongLinh::dauGiao).operation("Hehe", &TrapLongLinh::Hehe).operation("Xien", &TrapLongLinh::Xien);
}

void TrapLongLinh::start() {
    playerScript = findNinja(scene());
    invoke("Hehe", kLaughDelay);
}

void TrapLongLinh::Hehe() {
    if (auto* fx = EffectController::inScene(scene())) fx->DamBayLong();
}

void TrapLongLinh::Xien() {
    // Blood appears at the spear tip, or at the spearman's own position when `dauGiao` is not set.
    if (auto* fx = EffectController::inScene(scene()))
        fx->ToeMau(glm::vec2(dauGiao ? dauGiao->position() : transform().position()));
    // The ninja may have been replaced since set-up: look it up again.
    if (!scene().findWithTag("Player")) return;
    playerScript = findNinja(scene());
    if (playerScript) playerScript->NinjaBiXien();
}

}  // namespace game
