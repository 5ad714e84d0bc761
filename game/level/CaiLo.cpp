/*
 * Adds only the shards, at the jar's position; without an EffectController in the scene none
 * appear.
 */
#include "game/level/CaiLo.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/EffectController.h"

namespace game {

void CaiLo::shatter() {
    if (auto* effects = EffectController::inScene(scene())) effects->ToeSu(glm::vec2(transform().position()));
}

}  // namespace game
