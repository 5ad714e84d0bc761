/*
 * Supplies the barrel's own break effect, skipped when the scene has no effect controller.
 */
#include "game/level/ThungGo.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/EffectController.h"

namespace game {

void ThungGo::shatter() {
    if (auto* effects = EffectController::inScene(scene())) effects->ToeThungGo(glm::vec2(transform().position()));
}

}  // namespace game
