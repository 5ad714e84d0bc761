#include "game/bosses/HPFlyDrogon.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/play/LevelHooks.h"

namespace game {

void HPFlyDrogon::describe(engine::ClassBuilder<HPFlyDrogon>& b) {
    b.field("flySpeed", &HPFlyDrogon::flySpeed)
        .field("CucMau", &HPFlyDrogon::CucMau)
        .field("Pos", &HPFlyDrogon::Pos)
        .field("Chin", &HPFlyDrogon::Chin)
        .operation("Hit", &HPFlyDrogon::Hit)
        .operation("Hit2", &HPFlyDrogon::Hit2)
        .operation("DashOver", &HPFlyDrogon::DashOver);
}

// Placed shown, it hides at once: its trigger shows it when the ninja comes.
void HPFlyDrogon::awake() {
    flyUp = false;
    if (NinjaHooks* ninja = findNinja(scene())) player = &ninja->ninjaObject().transform();
    object().setActive(false);
}

void HPFlyDrogon::update() {
    const float step = flySpeed * deltaTime();
    glm::vec3 at = transform().position() - glm::vec3(transform().right(), 0.0f) * step;
    if (flyUp) at += glm::vec3(transform().up(), 0.0f) * step;
    transform().setPosition(at);
    if (player && at.x < player->position().x - kLeftBehind) scene().destroy(object());
}

void HPFlyDrogon::Hit() { letGo(); }
void HPFlyDrogon::Hit2() { letGo(); }
void HPFlyDrogon::DashOver() { letGo(); }

// With its collider off nothing reaches it again; the flag also stops a second
// hit within the same physics step, before the collider is gone, from making a
// second drop.
void HPFlyDrogon::letGo() {
    if (flyUp) return;
    if (auto* body = object().getComponent<engine::Collider>()) body->setEnabled(false);
    flyUp = true;
    if (Chin) Chin->object().setActive(false);
    if (CucMau && Pos) scene().instantiate(CucMau, Pos->position());
}

}  // namespace game
