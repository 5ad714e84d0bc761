#include "game/play/FinishAnim.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"
#include <string>

namespace game {

namespace {

engine::UiText* textOf(engine::Object* o) { return o ? o->getComponent<engine::UiText>() : nullptr; }

}  // namespace

void FinishAnim::describe(engine::ClassBuilder<FinishAnim>& b) {
    b.field("LifeText", &FinishAnim::LifeText)
        .field("KillText", &FinishAnim::KillText)
        .field("CollectText", &FinishAnim::CollectText)
        .field("CompletedText", &FinishAnim::CompletedText)
        .field("numberSound", &FinishAnim::numberSound)
        .operation("UpdateLifeDisplay", &FinishAnim::UpdateLifeDisplay)
        .operation("UpdateKillDisplay", &FinishAnim::UpdateKillDisplay)
        .operation("UpdateCollectDisplay", &FinishAnim::UpdateCollectDisplay);
}

void FinishAnim::awake() {
    lifet = textOf(LifeText);
    killt = textOf(KillText);
    collectt = textOf(CollectText);
    completet = textOf(CompletedText);
    tg1 = tg2 = tg3 = 0;
    for (engine::UiText* t : {lifet, killt, collectt})
        if (t) t->setText("");
}

void FinishAnim::countUp(int n, int& high) {
    if (n <= high) return;
    if (numberSound) numberSound->play();
    high = n;
}

void FinishAnim::UpdateLifeDisplay(int newLife) {
    if (lifet) lifet->setText(std::to_string(newLife) + "/3");
    countUp(newLife, tg1);
}

void FinishAnim::UpdateKillDisplay(int n) { countUp(n, tg2); }

void FinishAnim::UpdateCollectDisplay(int n) { countUp(n, tg3); }

}  // namespace game
