/*
 * Fills in the two steps that Watcher::FireOneShot leaves to its kinds: muzzle runs at each shot
 * before the ray is cast, shotLands only when that ray met something tagged "Player".
 */
#include "game/enemies/Sniper.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"

namespace game {

void Sniper::describe(engine::ClassBuilder<Sniper>& b) {
    b.inherit<Watcher>()
        .field("GunHead", &Sniper::GunHead)
        .operation("Hit", &Sniper::Hit)
        .operation("Hit2", &Sniper::Hit2)
        .operation("DashOver", &Sniper::DashOver)
        .operation("Exp", &Sniper::Exp);
}

void Sniper::muzzle() {
    EffectController* fx = effects();
    if (!fx) return;
    // Without a GunHead the flash appears at startPoint, which Watcher::start has required.
    const glm::vec2 at = GunHead ? glm::vec2(GunHead->position()) : glm::vec2(startPoint->position());
    fx->FireInTheGun(at, dir.x < 0 ? glm::vec2(-1, 0) : glm::vec2(1, 0));
}

void Sniper::shotLands(const engine::RaycastHit& hit, engine::Object& ninja) {
    if (EffectController* fx = effects()) fx->ToeMau(hit.point);
    // Blood shows for whatever was struck, but only the ninja's own object is reported as shot.
    if (PlayerScript && &ninja == &PlayerScript->ninjaObject()) PlayerScript->NinjaBiBan();
}

}  // namespace game
