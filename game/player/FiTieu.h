#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include <array>
#include <glm/vec2.hpp>

namespace game {

class EffectController;

// The ordinary shuriken: flies straight at constant speed, looks one step
// ahead with a ray, and on a hit tells the struck object "Hit", shows the
// effect that fits the material and goes back to the pool.
class FiTieu : public engine::Behaviour {
public:
    enum class DirFly { Left = 0, Right = 1 };

    DirFly dirF = DirFly::Right;
    float maxSpeed = 10.0f;
    engine::Transform* mainCam = nullptr;
    glm::vec2 dir{1.0f, 0.0f};
    engine::LayerMask layer;
    float timeToLife = 0;
    float maxLifeTime = 3.0f;
    EffectController* effectScript = nullptr;

    // How far from the camera's x a shuriken may fly before it is put away.
    static constexpr float kCameraBand = 15.0f;

    static void describe(engine::ClassBuilder<FiTieu>& b);
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;

private:
    // The message and effect that fit what was struck.
    void strike(engine::Object& struck, glm::vec2 point);
};

}  // namespace game

template <>
struct engine::EnumNames<game::FiTieu::DirFly> {
    static constexpr std::array names{"Left", "Right"};
};
