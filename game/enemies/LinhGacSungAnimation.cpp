/*
 * Forwards two clip events to the rifleman, nap to its Nap and Ban to its Ban; the registered
 * names differ in case, and an unset mainScript ignores both.
 */
#include "game/enemies/LinhGacSungAnimation.h"
#include "game/enemies/LinhGacSung.h"

namespace game {

void LinhGacSungAnimation::describe(engine::ClassBuilder<LinhGacSungAnimation>& b) {
    b.field("mainScript", &LinhGacSungAnimation::mainScript)
        .operation("nap", &LinhGacSungAnimation::nap)
        .operation("Ban", &LinhGacSungAnimation::Ban);
}

void LinhGacSungAnimation::nap() {
    if (mainScript) mainScript->Nap();
}

void LinhGacSungAnimation::Ban() {
    if (mainScript) mainScript->Ban();
}

}  // namespace game
