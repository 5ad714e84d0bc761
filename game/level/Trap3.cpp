#include "game/level/Trap3.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/level/TrapReach.h"

namespace game {

void Trap3::start() { player = scene().findWithTag("Player"); }

void Trap3::update() {
    if (!trap3AudioSource) return;
    if (player && trap::withinReach(transform().position().x, player->transform().position().x, trap::kReach)) {
        // Starting a sound again cuts it off: keep the one already playing.
        if (!trap3AudioSource->isPlaying()) trap3AudioSource->play();
    } else if (trap3AudioSource->isPlaying()) {
        trap3AudioSource->stop();
    }
}

}  // namespace game
