/*
 * Reuses one object to show a death. Each action moves it to the given point, shows and turns the
 * sprite, sets an animation trigger and restarts its particles. ChayAction also starts a run,
 * which fixedUpdate pushes along with a fading force. HideNow ends the run and returns everything
 * to the parked state that awake recorded.
 */
#include "game/player/XacChetChay.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/NinjaMovementScript.h"
#include <algorithm>

namespace game {

void XacChetChay::describe(engine::ClassBuilder<XacChetChay>& b) {
    b.field("MySpriteOBJ", &XacChetChay::MySpriteOBJ)
        .field("MauXanh", &XacChetChay::MauXanh)
        .field("MauDo", &XacChetChay::MauDo)
        .field("SetGiat", &XacChetChay::SetGiat)
        .field("Lua", &XacChetChay::Lua)
        .field("timeToMove", &XacChetChay::timeToMove)
        .field("ForceMove", &XacChetChay::ForceMove)
        .field("playerScript", &XacChetChay::playerScript)
        .operation("DocAction", &XacChetChay::DocAction)
        .operation("XienAction", &XacChetChay::XienAction)
        .operation("BanAction", &XacChetChay::BanAction)
        .operation("ChayAction", &XacChetChay::ChayAction)
        .operation("GiatAction", &XacChetChay::GiatAction)
        .operation("HideNow", &XacChetChay::HideNow);
}

void XacChetChay::awake() {
    startPos = glm::vec2(transform().position());
    if (MySpriteOBJ) {
        anim = MySpriteOBJ->getComponent<engine::Animator>();
        MySpriteOBJ->setActive(false);
    }
    // Kept because ForceMove shrinks during a run; ChayAction restores it so that each run starts
    // at full strength.
    forc = ForceMove;
}

// Without a player script the ninja counts as facing right.
bool XacChetChay::ninjaFacesRight() const { return !playerScript || playerScript->PlayerLooksRight; }

void XacChetChay::showAt(glm::vec2 p, bool burning) {
    transform().setPosition({p, transform().position().z});
    if (!MySpriteOBJ) return;
    MySpriteOBJ->setActive(true);
    // A burning corpse runs away from where the ninja looked.
    const bool right = burning ? !ninjaFacesRight() : ninjaFacesRight();
    MySpriteOBJ->transform().setLocalScale({right ? 1.0f : -1.0f, 1.0f, 1.0f});
}

void XacChetChay::trigger(const char* name) {
    if (anim) anim->setTrigger(name);
}

void XacChetChay::DocAction(glm::vec2 p) {
    showAt(p, false);
    trigger("Doc");
    if (MauXanh) MauXanh->restart();
}

void XacChetChay::XienAction(glm::vec2 p) {
    showAt(p, false);
    // The roll picks one of two clips with about even odds.
    trigger(random().range(0, 100) < 50 ? "Die" : "Doc");
    if (MauDo) MauDo->restart();
}

void XacChetChay::BanAction(glm::vec2 p) { XienAction(p); }

void XacChetChay::ChayAction(glm::vec2 p) {
    showAt(p, true);
    startRun = true;
    // HideNow leaves the body frozen along x, so it has to be freed before the push can move it.
    if (auto* body = object().getComponent<engine::Rigidbody2D>()) body->setConstraints(engine::Constraints::None);
    ForceMove = forc;
    trigger("Chay");
    if (Lua) Lua->restart();
}

void XacChetChay::GiatAction(glm::vec2 p) {
    showAt(p, false);
    trigger("Giat");
    if (SetGiat) SetGiat->restart();
}

void XacChetChay::fixedUpdate() {
    if (!startRun) return;
    if (auto* body = object().getComponent<engine::Rigidbody2D>()) {
        const float sign = ninjaFacesRight() ? 1.0f : -1.0f;
        body->addForce({sign * ForceMove * deltaTime(), 0.0f});
    }
    // Closes a share of the gap to zero each step: with timeToMove 1 and steps of 0.02, a force of
    // 100 becomes 98, then 96.04. The clamp keeps a long step from overshooting into a push the
    // other way.
    ForceMove += (0.0f - ForceMove) * std::clamp(timeToMove * deltaTime(), 0.0f, 1.0f);
}

void XacChetChay::HideNow() {
    startRun = false;
    if (auto* body = object().getComponent<engine::Rigidbody2D>()) {
        body->setConstraints(engine::Constraints::FreezePositionX);
        // Speed left from the run would otherwise stay with the parked body.
        body->setVelocity({0.0f, 0.0f});
    }
    transform().setPosition({startPos, transform().position().z});
    for (engine::ParticleEmitter* e : {MauXanh, MauDo, SetGiat, Lua})
        if (e) e->stop();
    if (MySpriteOBJ) MySpriteOBJ->setActive(false);
}

}  // namespace game
