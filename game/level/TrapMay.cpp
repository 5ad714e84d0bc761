/*
 * Times a storm cloud's bolt. Giat and StopGiat, registered as operations, open and close the
 * `danger` window, and inside it update() casts a ray straight down from `StartPoint` every frame.
 * The ninja's distance is tested in Giat alone, so a bolt that began within reach stays live until
 * StopGiat even if he moves off.
 */
#include "game/level/TrapMay.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "game/level/TrapReach.h"
#include "game/play/LevelHooks.h"

namespace game {

namespace {
constexpr float kStartDelay = 0.5f;
}

void TrapMay::describe(engine::ClassBuilder<TrapMay>& b) {
    b.field("StartPoint", &TrapMay::StartPoint)
        .operation("StartDelay", &TrapMay::StartDelay)
        .operation("Giat", &TrapMay::Giat)
        .operation("StopGiat", &TrapMay::StopGiat);
}

void TrapMay::start() {
    danger = false;
    anim = object().getComponent<engine::Animator>();
    // The animator is held off for the first half second, until StartDelay enables it.
    if (anim) anim->setEnabled(false);
    player = scene().findWithTag("Player");
    level_ = findLevelPlay(scene());
    invoke("StartDelay", kStartDelay);
    if (!player) scene().destroy(object());
}

void TrapMay::StartDelay() {
    if (anim) anim->setEnabled(true);
}

void TrapMay::update() {
    if (!danger || !StartPoint) return;
    auto hit = scene().system<engine::PhysicsWorld>().raycast(glm::vec2(StartPoint->position()), {0.0f, -1.0f});
    if (!hit) return;
    if (engine::Object* ninja = trap::ninjaStruck(*hit)) ninja->sendMessage("NinjaBiSetGiat");
}

void TrapMay::Giat() {
    // Both ends count: a cloud at x 50 strikes for a ninja at 70, since |50 - 70| = 20, but not
    // for one at 71.
    if (!player || !trap::withinReach(transform().position().x, player->transform().position().x, trap::kReach)) return;
    danger = true;
    if (level_) level_->SetGiat(transform().position());
}

void TrapMay::StopGiat() {
    danger = false;
    for (engine::Transform* child : transform().children()) child->object().broadcastMessage("OnBecameInvisible1");
}

}  // namespace game
