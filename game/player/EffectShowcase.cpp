/*
 * Plays a round of effects and HUD texts on a repeating timer. start() schedules Fire() by its
 * registered name; each round sends effects the messages named by the stations, then asks for the
 * muzzle, ring, crit and amount displays. round_ carries the alternation of amounts from one round
 * to the next.
 */
#include "game/player/EffectShowcase.h"
#include "engine/core/Object.h"
#include "game/player/EffectController.h"
#include "game/player/HUDText.h"
#include <array>

namespace game {

void EffectShowcase::describe(engine::ClassBuilder<EffectShowcase>& b) {
    b.field("effects", &EffectShowcase::effects)
        .field("hudOut", &EffectShowcase::hudOut)
        .field("hudCrit", &EffectShowcase::hudCrit)
        .field("ninja", &EffectShowcase::ninja)
        .field("stations", &EffectShowcase::stations)
        .field("muzzle", &EffectShowcase::muzzle)
        .field("critAt", &EffectShowcase::critAt)
        .field("firstAt", &EffectShowcase::firstAt)
        .field("period", &EffectShowcase::period)
        .field("ringSeconds", &EffectShowcase::ringSeconds)
        .operation("Fire", &EffectShowcase::Fire);
}

void EffectShowcase::start() { invokeRepeating("Fire", firstAt, period); }

void EffectShowcase::Fire() {
    if (!effects) return;
    // The station object's name is the message itself, so renaming a station changes what is asked
    // of effects.
    for (engine::Transform* station : stations)
        effects->object().sendMessage(station->object().name(), glm::vec2(station->position()), true);
    if (muzzle) effects->FireInTheGun(glm::vec2(muzzle->position()), {1.0f, 0.0f});
    effects->BV(ringSeconds);

    if (critAt && hudCrit) {
        effects->Crit();
        hudCrit->ShowHudPos(critAt->position() + glm::vec3(0.0f, 2.0f, 0.0f));
    }
    // Collected amounts one round, a paid checkpoint the next.
    static constexpr std::array<std::array<int, 2>, 2> kAmounts{{{5, 2}, {-200, -10}}};
    // An even round_ picks 5 and 2, an odd one -200 and -10. The count moves on even when hudOut
    // or ninja is null.
    const auto& amounts = kAmounts[round_++ % kAmounts.size()];
    if (hudOut && ninja) {
        hudOut->ShowCoinHudOut(amounts[0], ninja->transform());
        hudOut->ShowDMHudOut(amounts[1], ninja->transform());
    }
}

}  // namespace game
