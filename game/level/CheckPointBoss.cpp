/*
 * The first touch by an object tagged "Player" activates both linked objects, either of which may
 * be absent.
 */
#include "game/level/CheckPointBoss.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void CheckPointBoss::describe(engine::ClassBuilder<CheckPointBoss>& b) {
    b.field("bossPlatform", &CheckPointBoss::bossPlatform).field("mauBoss", &CheckPointBoss::mauBoss);
}

void CheckPointBoss::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player") || action) return;
    // Never cleared here, so walking through again does not reactivate something hidden since.
    action = true;
    if (bossPlatform) bossPlatform->object().setActive(true);
    if (mauBoss) mauBoss->object().setActive(true);
}

}  // namespace game
