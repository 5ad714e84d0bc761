#include "game/player/FiTieuGolden.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/EffectController.h"
#include "game/player/FiTieu.h"
#include <cmath>

namespace game {

void FiTieuGolden::describe(engine::ClassBuilder<FiTieuGolden>& b) {
    b.field("dirF", &FiTieuGolden::dirF)
        .field("maxSpeed", &FiTieuGolden::maxSpeed)
        .field("layer", &FiTieuGolden::layer)
        .field("maxLifeTime", &FiTieuGolden::maxLifeTime);
}

void FiTieuGolden::awake() {
    if (engine::Object* cam = scene().findWithTag("Cam")) mainCam = &cam->transform();
    if (engine::Object* fx = scene().findWithTag("Effect")) effectScript = fx->getComponent<EffectController>();
    dir = dirF == DirFly::Left ? glm::vec2(-1.0f, 0.0f) : glm::vec2(1.0f, 0.0f);
}

void FiTieuGolden::onEnable() { timeToLife = now() + maxLifeTime; }

void FiTieuGolden::fixedUpdate() {
    const glm::vec2 from{transform().position()};
    const float travel = maxSpeed * deltaTime();
    const auto hit = scene().system<engine::PhysicsWorld>().raycast(from, dir, travel, layer);
    if (hit && hit->object && strike(*hit->object, hit->point)) {
        object().setActive(false);
        return;
    }
    // It flies on through what it pierced.
    const float sign = dirF == DirFly::Right ? 1.0f : (dirF == DirFly::Left ? -1.0f : 0.0f);
    const glm::vec2 along = transform().right() * sign * travel;
    transform().setPosition(transform().position() + glm::vec3(along, 0.0f));

    const bool outOfBand = mainCam && std::abs(transform().position().x - mainCam->position().x) > FiTieu::kCameraBand;
    if (outOfBand || now() > timeToLife) object().setActive(false);
}

bool FiTieuGolden::strike(engine::Object& struck, glm::vec2 p) {
    EffectController* fx = effectScript;
    const std::string& tag = struck.tag();
    auto pierce = [&](void (EffectController::*effect)(glm::vec2)) {
        struck.sendMessage("Hit2", p);
        if (fx) (fx->*effect)(p);
        return false;
    };
    if (tag == "Wall") {
        if (fx) fx->ToeDat(p);
        struck.sendMessage("Hit2", p);
        return true;
    }
    if (tag == "Enemy") return pierce(&EffectController::ToeMau);
    if (tag == "Metal") return pierce(&EffectController::ToeLua);
    if (tag == "Wood") return pierce(&EffectController::ToeGo);
    if (tag == "Su") return pierce(&EffectController::ToeSu);
    if (tag == "Trap") return pierce(&EffectController::ToeLua);
    if (tag == "Ong") return pierce(&EffectController::ToeMauXanh);
    if (fx) fx->ToeDat(p);
    if (tag == "PL")
        if (auto* body = struck.getComponent<engine::Rigidbody2D>())
            body->addForceAtPosition({dirF == DirFly::Right ? 200000.0f : -200000.0f, 0.0f}, p);
    return true;
}

}  // namespace game
