#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody2D;
class TrajectoryPredictor;
class Transform;
}  // namespace engine

namespace game {

// A leap test stand: the leap key throws its object at `gocban` degrees above
// the horizontal, toward the side `target` is on, at speed `force`.
class jumpboss : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;
    float gocban = 60.0f;
    engine::Transform* dir = nullptr;  // turned to the launch direction
    float force = 10.0f;
    // Kept for tuning a later leap; the launch does not read them.
    float minfoce = 0.0f, maxforce = 0.0f, minstep = 0.0f, maxstep = 0.0f;
    engine::TrajectoryPredictor* tp = nullptr;

    static constexpr const char* kLeapControl = "leapTest";

    static void describe(engine::ClassBuilder<jumpboss>& b);
    void awake() override;
    void update() override;

    void Leap();

private:
    engine::Rigidbody2D* body_ = nullptr;
};

}  // namespace game
