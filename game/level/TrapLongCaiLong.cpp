/*
 * Plays the cage's landing sound on the first collision only: `sended` stays set afterwards, so
 * later bounces are silent.
 */
#include "game/level/TrapLongCaiLong.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/EffectController.h"

namespace game {

void TrapLongCaiLong::onCollisionEnter(const engine::Collision&) {
    if (sended) return;
    sended = true;
    if (auto* effects = EffectController::inScene(scene())) effects->LongRoi();
}

}  // namespace game
