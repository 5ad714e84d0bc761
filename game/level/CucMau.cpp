/*
 * Enables the object's animator on its first collision, whatever it hits; `action` makes later
 * collisions do nothing.
 */
#include "game/level/CucMau.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

namespace game {

void CucMau::awake() {
    anim = object().getComponent<engine::Animator>();
    action = false;
}

void CucMau::onCollisionEnter(const engine::Collision&) {
    if (action) return;
    action = true;
    if (anim) anim->setEnabled(true);
}

}  // namespace game
