/*
 * Throws the object on a ballistic leap when the leap control is pressed. The update method polls
 * the input and calls Leap, which can also be called by name as an operation, and Leap needs the
 * rigid body found in awake as well as the dir transform, doing nothing without them.
 */
#include "game/bosses/jumpboss.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TrajectoryPredictor.h"

namespace game {

void jumpboss::describe(engine::ClassBuilder<jumpboss>& b) {
    b.field("target", &jumpboss::target)
        .field("gocban", &jumpboss::gocban)
        .field("dir", &jumpboss::dir)
        .field("force", &jumpboss::force)
        .field("minfoce", &jumpboss::minfoce)
        .field("maxforce", &jumpboss::maxforce)
        .field("minstep", &jumpboss::minstep)
        .field("maxstep", &jumpboss::maxstep)
        .operation("Leap", &jumpboss::Leap);
}

void jumpboss::awake() {
    body_ = object().getComponent<engine::Rigidbody2D>();
    tp = &object().addComponent<engine::TrajectoryPredictor>();
    tp->accuracy = 0.99f;
    tp->iterationLimit = 300;
    tp->lineWidth = 0.025f;
    tp->drawOnPredict = false;
}

void jumpboss::update() {
    if (engine().service<engine::Input>().controlDown(kLeapControl)) Leap();
}

void jumpboss::Leap() {
    if (!body_ || !dir) return;
    body_->setVelocity({0.0f, 0.0f});
    const bool targetLeft = target && target->position().x < transform().position().x;
    // The angle is mirrored for a target on the left: 60 becomes 120 degrees, so at force 10 the
    // launch is about (-5, 8.7) instead of (5, 8.7). With no target, or one straight above, it
    // leaps right.
    dir->setRotation(targetLeft ? 180.0f - gocban : gocban);
    body_->setVelocity(dir->right() * force);
}

}  // namespace game
