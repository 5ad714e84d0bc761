/*
 * Opens a hatch, after two plain hits or at once by `Hit2` or an explosion. All three ways meet in
 * `open`, which removes both doors and starts the animation.
 */
#include "game/level/HamMo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void HamMo::describe(engine::ClassBuilder<HamMo>& b) {
    b.field("cuaHam1", &HamMo::cuaHam1)
        .field("CuaHam", &HamMo::CuaHam)
        .field("CuaThong", &HamMo::CuaThong)
        .operation("Hit", &HamMo::Hit)
        .operation("Hit2", &HamMo::Hit2)
        .operation("Exp", &HamMo::Exp);
}

void HamMo::awake() {
    hp = 3;
    anim = object().getComponent<engine::Animator>();
}

void HamMo::Hit(glm::vec2) {
    if (opened_) return;
    hp -= 1;
    // The first hit takes `hp` from 3 to 2 and only shows `cuaHam1`; the second makes it 1 and
    // opens.
    if (hp == 2) {
        if (cuaHam1) cuaHam1->setActive(true);
        return;
    }
    open();
}

void HamMo::Hit2(glm::vec2) { open(); }
void HamMo::Exp() { open(); }

// Once: what it removes is gone after the first opening.
void HamMo::open() {
    if (opened_) return;
    opened_ = true;
    if (CuaHam) scene().destroy(CuaHam->object());
    // Only the collider goes; the object stays to play its animation.
    if (auto* own = object().getComponent<engine::Collider>()) own->setEnabled(false);
    if (CuaThong) scene().destroy(*CuaThong);
    if (anim) anim->setTrigger("Hit");
}

}  // namespace game
