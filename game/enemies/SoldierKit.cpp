#include "game/enemies/SoldierKit.h"
#include "engine/core/Transform.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/play/EffectController.h"

namespace game::soldier_kit {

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
    if (target == left) return x > left->position().x ? left : right;
    if (target == right) return x < right->position().x ? right : left;
    if (x <= left->position().x) return right;
    return x < right->position().x && facingRight ? right : left;
}

}  // namespace game::soldier_kit
