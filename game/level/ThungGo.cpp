#include "game/level/ThungGo.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/EffectController.h"

namespace game {

void ThungGo::shatter() {
    if (engine::Object* fx = scene().findWithTag("Effect"))
        if (auto* effects = fx->getComponent<EffectController>()) effects->ToeThungGo(glm::vec2(transform().position()));
}

}  // namespace game
