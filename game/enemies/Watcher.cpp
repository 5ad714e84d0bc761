/*
 * Each frame a living watcher casts its line, draws it and, while `waiting`, looks for the ninja
 * on it. A find clears `waiting` and triggers "ban"; FireOneShot then fires and starts the
 * cooldown that sets `waiting` again. The clip must therefore raise FireOneShot, or the watcher
 * goes on drawing its line but never fires again.
 */
#include "game/enemies/Watcher.h"
#include "game/play/EffectController.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "game/enemies/SoldierKit.h"
#include "game/play/LevelHooks.h"
#include <cmath>

namespace game {

void Watcher::describe(engine::ClassBuilder<Watcher>& b) {
    b.field("startPoint", &Watcher::startPoint)
        .field("endPoint", &Watcher::endPoint)
        .field("maxDistance", &Watcher::maxDistance)
        .field("cooldown", &Watcher::cooldown)
        .field("audioS", &Watcher::audioS)
        .field("fireA", &Watcher::fireA)
        .field("readyA", &Watcher::readyA)
        .field("dieA", &Watcher::dieA)
        .field("layer", &Watcher::layer)
        .field("maufun", &Watcher::maufun)
        .field("sightLine", &Watcher::sightLine)
        .field("figure", &Watcher::figure)
        .operation("ReadyToFire", &Watcher::ReadyToFire)
        .operation("FireOneShot", &Watcher::FireOneShot);
}

void Watcher::start() {
    waiting = true;
    alive = true;
    anim = object().getComponent<engine::Animator>();
    if (!PlayerScript) PlayerScript = findNinja(scene());
    // A missing marker has disabled the soldier by now; returning keeps the lines below from
    // reading a null one.
    if (!soldier_kit::requireMarkers(*this, {{"startPoint", startPoint}, {"endPoint", endPoint}})) return;
    soldier_kit::freeMarkers(*this, {endPoint});
    // Worked out once, so moving endPoint later does not turn the line.
    dir = glm::vec2(endPoint->position() - startPoint->position());
    if (dir == glm::vec2(0.0f)) {
        engine::log::error("{}: {}.endPoint stands on its startPoint; the line has no direction", object().path(),
                           className());
        setEnabled(false);
        return;
    }
    if (figure) {
        const glm::vec3 s = figure->localScale();
        // The absolute value makes the result independent of the sign the scale came with: 2 or -2
        // becomes -2 for a line to the left, and 2 for one to the right or straight up.
        figure->setLocalScale({dir.x < 0 ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
    }
}

void Watcher::update() {
    if (!alive || !startPoint) return;
    const auto hit = castLine();
    drawLine(hit);
    if (!waiting) return;
    if (hit && soldier_kit::ninjaStruck(hit->object)) {
        // Cleared at once, or the trigger would be set again on every frame of the wind-up.
        waiting = false;
        if (anim) anim->setTrigger("ban");
    }
}

std::optional<engine::RaycastHit> Watcher::castLine() {
    if (!startPoint) return std::nullopt;
    // Counts the watch's ray of each frame and the extra one of each shot.
    ++raysCast_;
    return scene().system<engine::PhysicsWorld>().raycast(glm::vec2(startPoint->position()), dir, maxDistance, layer);
}

void Watcher::ReadyToFire() { play(readyA); }

// Not guarded by `alive`: a shot the clip has already raised is carried out.
void Watcher::FireOneShot() {
    play(fireA);
    muzzle();
    // A fresh ray, not the one that set off the wind-up, so a ninja that has left the line is
    // missed.
    if (const auto hit = castLine())
        if (engine::Object* struck = soldier_kit::ninjaStruck(hit->object)) shotLands(*hit, *struck);
    // The cooldown counts from the shot, not from the sighting, so the wind-up adds to the time
    // between shots.
    startRoutine(WaitCoolDown());
}

engine::Routine Watcher::WaitCoolDown() {
    co_await engine::wait::seconds(cooldown);
    waiting = true;
}

void Watcher::die(glm::vec2) {
    // Later hits stop here, so the death sound and the "die" trigger come once.
    if (!alive) return;
    alive = false;
    play(dieA);
    if (maufun) maufun->object().setActive(true);
    if (sightLine) sightLine->object().setActive(false);
    if (anim) anim->setTrigger("die");
}

void Watcher::drawLine(const std::optional<engine::RaycastHit>& hit) {
    if (!sightLine) return;
    sightLine->setPosition(startPoint->position());
    // atan2 gives radians and the rotation takes degrees: a line to the left, (-1, 0), becomes
    // 180.
    sightLine->setRotation(std::atan2(dir.y, dir.x) * 180.0f / 3.14159265f);
    const glm::vec3 s = sightLine->localScale();
    // The sprite is 1 unit long, so its x scale is the length itself: 4.5 for a hit at 4.5,
    // maxDistance when nothing is met.
    sightLine->setLocalScale({hit ? hit->distance : maxDistance, s.y, s.z});
}

void Watcher::play(const engine::AudioClip& clip) {
    if (!audioS) return;
    audioS->setClip(clip);
    audioS->play();
}

EffectController* Watcher::effects() const { return EffectController::inScene(scene()); }

}  // namespace game
