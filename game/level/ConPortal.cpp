/*
 * Runs the gate in two steps that share one audio source. The player's entry shows `samset`,
 * messages the player and plays the source, then P, scheduled from there, shows the portal and
 * plays the source again with `samsetClip`.
 */
#include "game/level/ConPortal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void ConPortal::describe(engine::ClassBuilder<ConPortal>& b) {
    b.field("AudioFinish", &ConPortal::AudioFinish)
        .field("samsetClip", &ConPortal::samsetClip)
        .field("samset", &ConPortal::samset)
        .field("portal", &ConPortal::portal)
        .field("sended", &ConPortal::sended)
        .operation("P", &ConPortal::P);
}

void ConPortal::onTriggerEnter(engine::Collider& other) {
    engine::Object& entering = other.object();
    if (!entering.compareTag("Player") || sended) return;
    if (samset) samset->object().setActive(true);
    entering.sendMessage("CongPortal", &object());
    sended = true;
    if (AudioFinish) AudioFinish->play();
    // The string matches the operation name given in `describe`; change both together.
    invoke("P", kPortalDelay);
}

void ConPortal::P() {
    if (portal) portal->object().setActive(true);
    if (!AudioFinish) return;
    AudioFinish->setClip(samsetClip);
    AudioFinish->play();
}

}  // namespace game
