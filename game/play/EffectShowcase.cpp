/*
 * A repeating timer calls Fire, which sets off the effects and the coin text and then schedules
 * ShowDM for the diamond text. Both read the same round counter and ShowDM advances it last, so
 * the two amounts of a round match as long as dmDelay stays shorter than period.
 */
#include "game/play/EffectShowcase.h"
#include "engine/core/Object.h"
#include "game/play/EffectController.h"
#include "game/play/HUDText.h"
#include <array>

namespace game {

namespace {
// Coins and diamonds collected one round, a checkpoint's price paid the next.
constexpr std::array<std::array<int, 2>, 2> kAmounts{{{5, 2}, {-200, -10}}};
}  // namespace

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
        .field("dmDelay", &EffectShowcase::dmDelay)
        .operation("Fire", &EffectShowcase::Fire)
        .operation("ShowDM", &EffectShowcase::ShowDM);
}

// With the default timing the rounds start at 0.9, 2.4 and 3.9 seconds.
void EffectShowcase::start() { invokeRepeating("Fire", firstAt, period); }

void EffectShowcase::Fire() {
    if (!effects) return;
    // Sending by name lets the scene choose the effects: a new station needs no new code here.
    for (engine::Transform* station : stations)
        effects->object().sendMessage(station->object().name(), glm::vec2(station->position()), true);
    if (muzzle) effects->FireInTheGun(glm::vec2(muzzle->position()), {1.0f, 0.0f});
    effects->BV(ringSeconds);

    if (critAt && hudCrit) {
        effects->Crit();
        hudCrit->ShowHudPos(critAt->position() + glm::vec3(0.0f, 2.0f, 0.0f));
    }
    // Round 0 shows 5, round 1 shows -200 and round 2 is back at 5.
    if (hudOut && ninja) hudOut->ShowCoinHudOut(kAmounts[round_ % kAmounts.size()][0], ninja->transform());
    invoke("ShowDM", dmDelay);
}

void EffectShowcase::ShowDM() {
    if (hudOut && ninja) hudOut->ShowDMHudOut(kAmounts[round_ % kAmounts.size()][1], ninja->transform());
    ++round_;
}

}  // namespace game
