#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include <array>
#include <glm/vec2.hpp>

namespace game {

class EffectController;

// The flight both shurikens share: straight at constant speed, a ray over the
// distance about to be flown, and put away when it strays 15 units from the
// camera or outlives its time. What a hit does, per kind and per tag struck,
// is one table in FiTieuBase.cpp.
class FiTieuBase : public engine::Behaviour {
public:
    enum class DirFly { Left = 0, Right = 1 };
    // The kinds of shuriken: the columns of the hit table.
    enum class Kind { Ordinary, Golden };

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

    static void describe(engine::ClassBuilder<FiTieuBase>& b);
    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;

protected:
    explicit FiTieuBase(Kind kind) : kind_(kind) {}

private:
    // The message and effect that fit what was struck; true when the shuriken stops there.
    bool strike(engine::Object& struck, glm::vec2 point);
    // The push a shuriken gives a loose prop (tag "PL") that has a body.
    void pushProp(engine::Object& prop, glm::vec2 point) const;

    Kind kind_;
};

}  // namespace game

template <>
struct engine::EnumNames<game::FiTieuBase::DirFly> {
    static constexpr std::array names{"Left", "Right"};
};
