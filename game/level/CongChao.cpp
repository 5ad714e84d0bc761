/*
 * Reacts to the player's first entry by sending the message that `kieu` selects, with the gate's
 * own object as its argument, and then playing the finish sound. `sended` makes later entries do
 * nothing.
 */
#include "game/level/CongChao.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void CongChao::describe(engine::ClassBuilder<CongChao>& b) {
    b.field("AudioFinish", &CongChao::AudioFinish)
        .field("kieu", &CongChao::kieu)
        .field("portal", &CongChao::portal)
        .field("sended", &CongChao::sended);
}

void CongChao::onTriggerEnter(engine::Collider& other) {
    engine::Object& entering = other.object();
    if (!entering.compareTag("Player") || sended) return;
    switch (kieu) {
    case kieucong::bai1: entering.sendMessage("CongBai1", &object()); break;
    case kieucong::baibth: entering.sendMessage("CongFinish", &object()); break;
    // Takes `portal` and also a value outside the enum. The portal is shown before the player is
    // told.
    default:
        if (portal) portal->object().setActive(true);
        entering.sendMessage("CongPortal", &object());
        break;
    }
    sended = true;
    if (AudioFinish) AudioFinish->play();
}

}  // namespace game
