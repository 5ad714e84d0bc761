/*
 * Picks the golden shuriken's answer to a struck object by its tag; false lets the flight go on
 * and true ends it.
 */
#include "game/player/FiTieuGolden.h"
#include "engine/core/Object.h"
#include "game/player/EffectController.h"

namespace game {

bool FiTieuGolden::strike(engine::Object& struck, glm::vec2 p) {
    EffectController* fx = effectScript;
    const std::string& tag = struck.tag();
    // Sends "Hit2" ahead of the effect and returns false, so a tag handled here is flown through
    // even without an effect controller.
    auto pierce = [&](void (EffectController::*effect)(glm::vec2)) {
        struck.sendMessage("Hit2", p);
        if (fx) (fx->*effect)(p);
        return false;
    };
    if (tag == "Wall") {
        if (fx) fx->ToeDat(p);
        struck.sendMessage("Hit2", p);
        return true;
    }
    if (tag == "Enemy") return pierce(&EffectController::ToeMau);
    if (tag == "Metal") return pierce(&EffectController::ToeLua);
    if (tag == "Wood") return pierce(&EffectController::ToeGo);
    if (tag == "Su") return pierce(&EffectController::ToeSu);
    if (tag == "Trap") return pierce(&EffectController::ToeLua);
    if (tag == "Ong") return pierce(&EffectController::ToeMauXanh);
    // Barrels included: dust, no message.
    if (fx) fx->ToeDat(p);
    if (tag == "PL") pushProp(struck, p);
    return true;
}

}  // namespace game
