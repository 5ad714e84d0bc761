/*
 * Chooses by the struck object's tag which effect an ordinary shuriken shows and whether the
 * object is sent "Hit"; the result is true for any tag.
 */
#include "game/player/FiTieu.h"
#include "engine/core/Object.h"
#include "game/player/EffectController.h"

namespace game {

bool FiTieu::strike(engine::Object& struck, glm::vec2 p) {
    EffectController* fx = effectScript;
    const std::string& tag = struck.tag();
    // Message first, effect second; without an effect controller the message still goes out.
    auto hitWith = [&](void (EffectController::*effect)(glm::vec2)) {
        struck.sendMessage("Hit", p);
        if (fx) (fx->*effect)(p);
    };
    if (tag == "Wall") {
        if (fx) fx->ToeDat(p);
        struck.sendMessage("Hit", p);  // after the effect
    } else if (tag == "Enemy") {
        hitWith(&EffectController::ToeMau);
    } else if (tag == "Metal") {
        hitWith(&EffectController::ToeLua);
    } else if (tag == "Wood") {
        hitWith(&EffectController::ToeGo);
    } else if (tag == "ThungGo") {
        struck.sendMessage("Hit", p);
        // Shown at the barrel's own position, while the message above carries the hit point.
        if (fx) fx->ToeThungGo(glm::vec2(struck.transform().position()));
    } else if (tag == "Su") {
        hitWith(&EffectController::ToeSu);
    } else if (tag == "Trap") {
        hitWith(&EffectController::ToeLua);
    } else if (tag == "Ong") {
        hitWith(&EffectController::ToeMauXanh);
    } else {
        if (fx) fx->ToeDat(p);
        if (tag == "PL") pushProp(struck, p);
    }
    return true;
}

}  // namespace game
