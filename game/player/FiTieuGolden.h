#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include <array>
#include <glm/vec2.hpp>

namespace game {

class EffectController;

// The golden shuriken: pierces enemies and breakables, sending "Hit2" to each,
// and stops only at walls.
class FiTieuGolden : public engine::Behaviour {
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

    static void describe(engine::ClassBuilder<FiTieuGolden>& b);
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;

private:
    // The message and effect that fit what was struck; true when it stops there.
    bool strike(engine::Object& struck, glm::vec2 point);
};

}  // namespace game

template <>
struct engine::EnumNames<game::FiTieuGolden::DirFly> {
    static constexpr std::array names{"Left", "Right"};
};
