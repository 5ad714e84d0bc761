/*
 * Turns the percentages sent by the board's animation into whole figures of the run and plays a
 * sound whenever a figure passes its own high mark. ShowRun has to come before those events,
 * because the counts and the stars are worked out from the figures it stores.
 */
#include "game/play/FinishAnim.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"
#include <algorithm>
#include <string>

namespace game {

namespace {

engine::UiText* textOf(engine::Object* o) { return o ? o->getComponent<engine::UiText>() : nullptr; }

// The part of a figure reached at this point of the count, in whole units.
int partOf(int total, int percent) { return int(static_cast<long long>(total) * std::clamp(percent, 0, 100) / 100); }

}  // namespace

void FinishAnim::describe(engine::ClassBuilder<FinishAnim>& b) {
    b.field("LifeText", &FinishAnim::LifeText)
        .field("KillText", &FinishAnim::KillText)
        .field("CollectText", &FinishAnim::CollectText)
        .field("CompletedText", &FinishAnim::CompletedText)
        .field("AssistText", &FinishAnim::AssistText)
        .field("StarFills", &FinishAnim::StarFills)
        .field("numberSound", &FinishAnim::numberSound)
        .operation("CountUp", &FinishAnim::CountUp)
        .operation("LightStar", &FinishAnim::LightStar)
        .operation("UpdateLifeDisplay", &FinishAnim::UpdateLifeDisplay)
        .operation("UpdateKillDisplay", &FinishAnim::UpdateKillDisplay)
        .operation("UpdateCollectDisplay", &FinishAnim::UpdateCollectDisplay);
}

// Clears the marks and the board but leaves the run's figures alone, so ShowRun may come before or
// after it.
void FinishAnim::awake() {
    lifet = textOf(LifeText);
    killt = textOf(KillText);
    collectt = textOf(CollectText);
    completet = textOf(CompletedText);
    tg1 = tg2 = tg3 = 0;
    stars = 0;
    for (engine::UiText* t : {lifet, killt, collectt})
        if (t) t->setText("");
    for (engine::Object* star : StarFills)
        if (star) star->setActive(false);
}

// Out-of-range figures are cut here: 5 lives become 3, and negative counts become 0.
void FinishAnim::ShowRun(int life, int kills, int pickups, int scrolls) {
    runLife = std::clamp(life, 0, kBoardLives);
    runKill = std::max(kills, 0);
    runCollect = std::max(pickups, 0);
    runScroll = std::max(scrolls, 0);
}

void FinishAnim::ShowAssists(const std::string& line) {
    if (!AssistText) return;
    AssistText->setActive(!line.empty());
    if (auto* text = textOf(AssistText)) text->setText(line);
}

// Division rounds down, so 3 lives at 50 percent show as 1 and the full figure appears only at
// 100.
void FinishAnim::CountUp(int percent) {
    UpdateLifeDisplay(partOf(runLife, percent));
    UpdateKillDisplay(partOf(runKill, percent));
    UpdateCollectDisplay(partOf(runCollect, percent));
}

void FinishAnim::LightStar(int k) {
    // The animation may send every star's event: with two scrolls found, the one for star 3 ends
    // here.
    if (k < 1 || k > int(StarFills.size()) || k > runScroll) return;
    if (StarFills[size_t(k - 1)]) StarFills[size_t(k - 1)]->setActive(true);
    countUp(k, stars);
}

void FinishAnim::countUp(int n, int& high) {
    // Several percentages can give the same number: 3 lives at 40 and at 60 percent are both 1,
    // which sounds once. Zero stays silent, since the marks start there.
    if (n <= high) return;
    if (numberSound) numberSound->play();
    high = n;
}

void FinishAnim::UpdateLifeDisplay(int newLife) {
    if (lifet) lifet->setText(std::to_string(newLife) + "/" + std::to_string(kBoardLives));
    countUp(newLife, tg1);
}

void FinishAnim::UpdateKillDisplay(int n) { countUp(n, tg2); }

void FinishAnim::UpdateCollectDisplay(int n) { countUp(n, tg3); }

}  // namespace game
