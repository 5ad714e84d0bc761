/*
 * Stateless helpers for the soldier kinds: marker checks at creation, walking and facing, sight
 * and cover, and the outcome of hits given and taken. The caller owns all state and passes it in,
 * by reference where a helper changes it, as with `hp` and `canSeePlayer`. ninjaStruck is the
 * shared test of whether a ray met the ninja, used by both coverHides and landBlow.
 */
#include "game/enemies/SoldierKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/play/EffectController.h"
#include "game/play/LevelHooks.h"
#include <cmath>

namespace game::soldier_kit {

// A crit of 9 wins on the draws 0 to 9, 10 out of 99; 98 or more wins on every draw.
bool criticalRoll(engine::Random& random, int crit) { return random.rangeInclusive(0, 98) <= crit; }

void disableOwnColliders(engine::Object& soldier) {
    for (engine::Collider* c : soldier.getComponents<engine::Collider>()) c->setEnabled(false);
}

engine::Object* ninjaStruck(engine::Object* hit) {
    for (engine::Object* o = hit; o; o = o->parent())
        if (o->compareTag("Player")) return o;
    return nullptr;
}


bool requireMarkers(engine::Behaviour& soldier,
                    std::initializer_list<std::pair<const char*, const engine::Transform*>> markers) {
    bool complete = true;
    // The loop runs on after a missing marker, so one start logs all of them.
    for (auto& [field, marker] : markers)
        if (!marker) {
            engine::log::error("{}: {}.{} names no marker; the soldier stands still", soldier.object().path(),
                               soldier.className(), field);
            complete = false;
        }
    if (!complete) soldier.setEnabled(false);
    return complete;
}

void freeMarkers(engine::Behaviour& soldier, std::initializer_list<engine::Transform*> markers) {
    for (engine::Transform* m : markers)
        if (m && m->isChildOf(soldier.transform())) m->setParent(nullptr, true);
}

engine::Transform* nextWalkTarget(float x, engine::Transform* target, engine::Transform* left,
                                  engine::Transform* right, bool facingRight) {
    // With markers at 2 and 8, a walker at 5 heading left keeps left, and on reaching 2 turns to
    // right. With a target that is neither marker, at 5 it goes right if it faces right, otherwise
    // left.
    if (target == left) return x > left->position().x ? left : right;
    if (target == right) return x < right->position().x ? right : left;
    if (x <= left->position().x) return right;
    return x < right->position().x && facingRight ? right : left;
}

bool inChaseStretch(const engine::Transform& outL, const engine::Transform& outR, glm::vec2 ninja, float ceiling) {
    return outL.position().x < ninja.x && ninja.x < outR.position().x && ninja.y < ceiling;
}

bool coverHides(engine::Scene& scene, glm::vec2 from, glm::vec2 ninja, engine::LayerMask layer) {
    auto sight = scene.system<engine::PhysicsWorld>().linecast(from, ninja, layer);
    // A line that meets the ninja itself is no cover, even if the ninja is on `layer`.
    return sight && !ninjaStruck(sight->object);
}

void setSight(bool& canSeePlayer, engine::Animator* anim, bool sees) {
    // The animator hears only of changes, so this may be called every step.
    if (canSeePlayer == sees) return;
    canSeePlayer = sees;
    if (anim) anim->setBool("Follow", sees);
}

ShurikenHit shurikenHit(engine::Random& random, bool rollsCritical, int crit, int& hp) {
    if (rollsCritical && criticalRoll(random, crit)) return ShurikenHit::Critical;
    // Health stops at 1: from 2, one hit wounds and leaves 1, and the next is fatal without
    // lowering `hp`.
    if (hp < 2) return ShurikenHit::Fatal;
    --hp;
    return ShurikenHit::Wound;
}

void stepToward(engine::Transform& walker, float x, float step) {
    glm::vec3 p = walker.position();
    const float d = x - p.x;
    // From 1 toward 4 with a step of 0.5 the walker reaches 1.5; with 0.3 left it lands on x
    // itself, so it does not swing back and forth around its target.
    p.x = std::abs(d) <= step ? x : p.x + std::copysign(step, d);
    walker.setPosition(p);
}

bool facesRight(const engine::Object* figure) { return !figure || figure->transform().localScale().x > 0.0f; }

std::optional<glm::vec2> faceToward(engine::Object* figure, float originalScaleX, float own, float x) {
    if (!figure) return std::nullopt;
    const glm::vec3 s = figure->transform().localScale();
    // When x equals `own` neither branch runs and the facing stays. `originalScaleX` must be
    // positive, or the mirrored figure would face the wrong way.
    if (facesRight(figure) && x < own) {
        figure->transform().setLocalScale({-originalScaleX, s.y, s.z});
        return glm::vec2{-1.0f, 0.0f};
    }
    if (!facesRight(figure) && own < x) {
        figure->transform().setLocalScale({originalScaleX, s.y, s.z});
        return glm::vec2{1.0f, 0.0f};
    }
    return std::nullopt;
}

void landBlow(NinjaHooks* ninja, EffectController* fx, const std::optional<engine::RaycastHit>& hit, bool shot) {
    if (!hit || !ninjaStruck(hit->object) || !ninja) return;
    // The shield is tested before any harm, and a missing `fx` drops only the sparks or blood, not
    // the death.
    if (ninja->BVed) {
        if (fx) fx->ToeLua(hit->point);
        return;
    }
    if (fx) fx->ToeMau(hit->point);
    if (shot) ninja->NinjaBiBan();
    else ninja->NinjaBiXien();
}

}  // namespace game::soldier_kit
