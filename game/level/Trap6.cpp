/*
 * Fires from the registered operation Trap6PlaySound rather than from an update: each call checks
 * the player's distance, then either plays the sound and spawns flames or silences the trap.
 */
#include "game/level/Trap6.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/level/TrapReach.h"

namespace game {

void Trap6::describe(engine::ClassBuilder<Trap6>& b) {
    b.field("trap6AudioSource", &Trap6::trap6AudioSource)
        .field("TiaLua", &Trap6::TiaLua)
        .field("vec3", &Trap6::vec3)
        .operation("Trap6PlaySound", &Trap6::Trap6PlaySound);
}

void Trap6::start() { player = scene().findWithTag("Player"); }

void Trap6::Trap6PlaySound() {
    // Reach is measured along x only, so a player far above or below still counts as near.
    if (!player || !trap::withinReach(transform().position().x, player->transform().position().x, trap::kReach)) {
        if (trap6AudioSource) trap6AudioSource->stop();
        return;
    }
    if (trap6AudioSource) trap6AudioSource->play();
    if (!TiaLua) return;
    // Spawns at most two flames; a shorter list or an empty slot just gives fewer.
    for (std::size_t i = 0; i < vec3.size() && i < 2; ++i)
        if (vec3[i]) scene().instantiate(TiaLua, vec3[i]->position(), vec3[i]->rotation());
}

}  // namespace game
