#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include <glm/vec2.hpp>
#include <optional>

namespace engine {
class Animator;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class EffectController;
class NinjaHooks;

// A fixed marksman watching one line, from `startPoint` toward `endPoint`: when
// anything tagged "Player" is on the line it fires the trigger "ban", whose clip
// raises `ReadyToFire` (the get-ready sound, the line lit) and then `FireOneShot`,
// an instant shot along the same line. The ninja escapes only by leaving the
// line before the shot, so the line is always drawn faintly (`sightLine`) and
// the wind-up lights it. It does not turn, sleep or see through a disguise.
class Watcher : public engine::Behaviour {
public:
    engine::Transform* startPoint = nullptr;
    engine::Transform* endPoint = nullptr;
    float maxDistance = 12.0f;
    float cooldown = 1.5f;
    engine::AudioSource* audioS = nullptr;
    engine::AudioClip fireA, readyA, dieA;
    glm::vec2 dir{-1.0f, 0.0f};  // endPoint - startPoint, only its direction counts
    bool waiting = true;
    bool alive = true;
    engine::Animator* anim = nullptr;
    engine::LayerMask layer;
    engine::Transform* maufun = nullptr;
    // The drawn line: a sprite 1 unit long from its pivot, stretched to where
    // the line meets something and turned along it.
    engine::Transform* sightLine = nullptr;
    // The drawn body, facing right; turned once at creation to face along its line.
    engine::Transform* figure = nullptr;
    NinjaHooks* PlayerScript = nullptr;  // found at creation

    static void describe(engine::ClassBuilder<Watcher>& b);
    void start() override;
    void update() override;

    void ReadyToFire();
    void FireOneShot();
    void die(glm::vec2 p);

    // The ray the watch and the shot cast; rays cast since creation.
    std::optional<engine::RaycastHit> castLine();
    int raysCast() const { return raysCast_; }

protected:
    // What the kinds do where they differ.
    virtual void muzzle() {}
    // A shot that met the ninja (`ninja` is its object tagged "Player").
    virtual void shotLands(const engine::RaycastHit& hit, engine::Object& ninja) = 0;

    EffectController* effects() const;

private:
    engine::Routine WaitCoolDown();
    void play(const engine::AudioClip& clip);
    void drawLine(const std::optional<engine::RaycastHit>& hit);

    int raysCast_ = 0;
};

}  // namespace game
