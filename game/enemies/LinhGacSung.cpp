/*
 * Plays the reload and shot sounds and fires the strike ray as a shot, each when its named
 * operation is called.
 */
#include "game/enemies/LinhGacSung.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"

namespace game {

void LinhGacSung::describe(engine::ClassBuilder<LinhGacSung>& b) {
    b.inherit<LinhBo>()
        .field("GunHead", &LinhGacSung::GunHead)
        .field("audios", &LinhGacSung::audios)
        .field("napdan", &LinhGacSung::napdan)
        .field("bandan", &LinhGacSung::bandan)
        .operation("Nap", &LinhGacSung::Nap)
        .operation("Ban", &LinhGacSung::Ban);
}

void LinhGacSung::Nap() { play(napdan); }

void LinhGacSung::Ban() {
    // Without a GunHead the flash starts at the soldier's own position.
    if (EffectController* fx = effects())
        fx->FireInTheGun(GunHead ? glm::vec2(GunHead->position()) : position2(), dir);
    play(bandan);
    strike(true);
}

void LinhGacSung::wounded() {
    if (mainEvent) mainEvent->EnemiesGoBack1();
    reversePatrol();
}

// Both sounds share one source, so the clip has to be set before playing.
void LinhGacSung::play(const engine::AudioClip& clip) {
    if (!audios) return;
    audios->setClip(clip);
    audios->play();
}

}  // namespace game
