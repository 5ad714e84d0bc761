/*
 * Each call of the registered operation Trap7PlaySound tests the distance to the player found in
 * start(), then either sounds the jet and plays its particles or stops the sound.
 */
#include "game/level/Trap7.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/level/TrapReach.h"

namespace game {

void Trap7::describe(engine::ClassBuilder<Trap7>& b) {
    b.field("trap7AudioSource", &Trap7::trap7AudioSource)
        .field("TiaLua", &Trap7::TiaLua)
        .field("Up", &Trap7::Up)
        .operation("Trap7PlaySound", &Trap7::Trap7PlaySound);
}

void Trap7::start() { player = scene().findWithTag("Player"); }

void Trap7::Trap7PlaySound() {
    // Only x is compared, so height makes no difference.
    if (!player || !trap::withinReach(transform().position().x, player->transform().position().x, trap::kReach)) {
        if (trap7AudioSource) trap7AudioSource->stop();
        return;
    }
    if (trap7AudioSource) trap7AudioSource->play();
    if (!TiaLua) return;
    // The emitter is placed at the nozzle before it plays; without a nozzle it plays where it
    // stands.
    if (Up) TiaLua->transform().setPosition(Up->position());
    TiaLua->play();
}

}  // namespace game
