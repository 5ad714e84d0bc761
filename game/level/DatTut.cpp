#include "game/level/DatTut.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "game/play/LevelHooks.h"
#include <glm/geometric.hpp>

namespace game {

namespace {
constexpr float kRiseCheckAfter = 3.0f;
}

void DatTut::describe(engine::ClassBuilder<DatTut>& b) {
    b.field("speed", &DatTut::speed)
        .field("TimeToFall", &DatTut::TimeToFall)
        .field("EndPos", &DatTut::EndPos)
        .operation("FallDown", &DatTut::FallDown)
        .operation("Up", &DatTut::Up);
}

void DatTut::start() {
    uping = false;
    tg = false;
    startPos = transform().position();
    ninja_ = findNinja(scene());
}

void DatTut::onCollisionEnter(const engine::Collision& collision) {
    if (tg || !collision.otherObject || !collision.otherObject->compareTag("Player")) return;
    uping = false;
    tg = true;
    invoke("FallDown", TimeToFall);
    invoke("Up", kRiseCheckAfter);
}

void DatTut::FallDown() { falling = true; }

// Ground touched but not yet sunk may rise back; once it has begun to sink it
// stays down until the ninja's rebirth (only `riseAgain` clears `falling`).
void DatTut::Up() {
    uping = true;
    tg = false;
}

void DatTut::fixedUpdate() {
    if (ninjaCameBack()) riseAgain();
    if (falling) {
        if (EndPos) moveToward(EndPos->position());
    } else if (uping) {
        moveToward(startPos);
    }
}

// The ninja's rebirth, at its checkpoint or by the revival, ends its death.
bool DatTut::ninjaCameBack() {
    if (!ninja_) return false;
    const bool down = ninja_->isDieing;
    const bool back = ninjaWasDown_ && !down;
    ninjaWasDown_ = down;
    return back;
}

void DatTut::riseAgain() {
    cancelInvoke("FallDown");
    falling = false;
    tg = false;
    uping = true;
}

void DatTut::moveToward(glm::vec3 goal) {
    const glm::vec3 here = transform().position();
    const glm::vec3 toGoal = goal - here;
    const float distance = glm::length(toGoal);
    const float maxStep = speed * deltaTime();
    if (distance == 0.0f) return;
    transform().setPosition(distance <= maxStep ? goal : here + toGoal / distance * maxStep);
}

}  // namespace game
