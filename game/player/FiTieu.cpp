#include "game/player/FiTieu.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/EffectController.h"
#include <cmath>

namespace game {

void FiTieu::describe(engine::ClassBuilder<FiTieu>& b) {
    b.field("dirF", &FiTieu::dirF)
        .field("maxSpeed", &FiTieu::maxSpeed)
        .field("layer", &FiTieu::layer)
        .field("maxLifeTime", &FiTieu::maxLifeTime);
}

void FiTieu::awake() {
    if (engine::Object* cam = scene().findWithTag("Cam")) mainCam = &cam->transform();
    if (engine::Object* fx = scene().findWithTag("Effect")) effectScript = fx->getComponent<EffectController>();
    dir = dirF == DirFly::Left ? glm::vec2(-1.0f, 0.0f) : glm::vec2(1.0f, 0.0f);
}

void FiTieu::onEnable() { timeToLife = now() + maxLifeTime; }

void FiTieu::fixedUpdate() {
    const glm::vec2 from{transform().position()};
    const float travel = maxSpeed * deltaTime();
    const auto hit = scene().system<engine::PhysicsWorld>().raycast(from, dir, travel, layer);
    if (hit && hit->object) {
        strike(*hit->object, hit->point);
        object().setActive(false);
        return;
    }
    const float sign = dirF == DirFly::Right ? 1.0f : (dirF == DirFly::Left ? -1.0f : 0.0f);
    const glm::vec2 along = transform().right() * sign * travel;
    transform().setPosition(transform().position() + glm::vec3(along, 0.0f));

    const bool outOfBand = mainCam && std::abs(transform().position().x - mainCam->position().x) > kCameraBand;
    if (outOfBand || now() > timeToLife) object().setActive(false);
}

void FiTieu::strike(engine::Object& struck, glm::vec2 p) {
    EffectController* fx = effectScript;
    const std::string& tag = struck.tag();
    auto hit = [&] { struck.sendMessage("Hit", p); };
    if (tag == "Wall") {
        if (fx) fx->ToeDat(p);
        hit();
    } else if (tag == "Enemy") {
        hit();
        if (fx) fx->ToeMau(p);
    } else if (tag == "Metal") {
        hit();
        if (fx) fx->ToeLua(p);
    } else if (tag == "Wood") {
        hit();
        if (fx) fx->ToeGo(p);
    } else if (tag == "ThungGo") {
        hit();
        if (fx) fx->ToeThungGo(glm::vec2(struck.transform().position()));
    } else if (tag == "Su") {
        hit();
        if (fx) fx->ToeSu(p);
    } else if (tag == "Trap") {
        hit();
        if (fx) fx->ToeLua(p);
    } else if (tag == "Ong") {
        hit();
        if (fx) fx->ToeMauXanh(p);
    } else if (tag == "PL") {
        if (fx) fx->ToeDat(p);
        if (auto* body = struck.getComponent<engine::Rigidbody2D>())
            body->addForceAtPosition({dirF == DirFly::Right ? 200000.0f : -200000.0f, 0.0f}, p);
    } else {
        if (fx) fx->ToeDat(p);
    }
}

}  // namespace game
