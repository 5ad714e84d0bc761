#include "game/player/FiTieuBase.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/EffectController.h"
#include <cmath>

namespace game {

void FiTieuBase::describe(engine::ClassBuilder<FiTieuBase>& b) {
    b.field("dirF", &FiTieuBase::dirF)
        .field("maxSpeed", &FiTieuBase::maxSpeed)
        .field("layer", &FiTieuBase::layer)
        .field("maxLifeTime", &FiTieuBase::maxLifeTime);
}

void FiTieuBase::awake() {
    if (engine::Object* cam = scene().findWithTag("Cam")) mainCam = &cam->transform();
    if (engine::Object* fx = scene().findWithTag("Effect")) effectScript = fx->getComponent<EffectController>();
    dir = dirF == DirFly::Left ? glm::vec2(-1.0f, 0.0f) : glm::vec2(1.0f, 0.0f);
}

// Each throw activates it again; an object already flying keeps its old expiry.
void FiTieuBase::onEnable() { timeToLife = now() + maxLifeTime; }

void FiTieuBase::fixedUpdate() {
    const glm::vec2 from{transform().position()};
    const float travel = maxSpeed * deltaTime();
    const auto hit = scene().system<engine::PhysicsWorld>().raycast(from, dir, travel, layer);
    if (hit && hit->object && strike(*hit->object, hit->point)) {
        object().setActive(false);  // stops where it struck, without moving this step
        return;
    }
    const float sign = dirF == DirFly::Right ? 1.0f : (dirF == DirFly::Left ? -1.0f : 0.0f);
    const glm::vec2 along = transform().right() * sign * travel;
    transform().setPosition(transform().position() + glm::vec3(along, 0.0f));

    const bool outOfBand = mainCam && std::abs(transform().position().x - mainCam->position().x) > kCameraBand;
    if (outOfBand || now() > timeToLife) object().setActive(false);
}

void FiTieuBase::pushProp(engine::Object& prop, glm::vec2 point) const {
    if (auto* body = prop.getComponent<engine::Rigidbody2D>())
        body->addForceAtPosition({dirF == DirFly::Right ? 200000.0f : -200000.0f, 0.0f}, point);
}

}  // namespace game
