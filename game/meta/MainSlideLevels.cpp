/*
 * Runs one world's level panel from the saved store. `awake` settles the lock, `start` writes the
 * scroll total, and each `onEnable` works out a resting place and starts a tween towards it, which
 * `update` then moves along. `slide_` is the one sign of a running slide: it is filled when a
 * slide starts and emptied when the tween ends or StopSlide is called.
 */
#include "game/meta/MainSlideLevels.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/meta/LevelButton.h"
#include "game/meta/LevelNames.h"
#include <algorithm>

namespace game {

namespace {
constexpr int kLevelsPerWorld = 15;
}

void MainSlideLevels::describe(engine::ClassBuilder<MainSlideLevels>& b) {
    b.field("content", &MainSlideLevels::content)
        .field("bigLevelName", &MainSlideLevels::bigLevelName)
        .field("scrollTongText", &MainSlideLevels::scrollTongText)
        .field("required", &MainSlideLevels::required)
        .field("requiredKey", &MainSlideLevels::requiredKey)
        .field("requiredValue", &MainSlideLevels::requiredValue)
        .field("firstLevel", &MainSlideLevels::firstLevel)
        .field("requiredText", &MainSlideLevels::requiredText)
        .field("target", &MainSlideLevels::target)
        .operation("StopSlide", &MainSlideLevels::StopSlide);
}

int MainSlideLevels::worldScrolls(const engine::Store& store, const std::string& world) {
    int sum = 0;
    for (int i = kLevelsPerWorld; i >= 1; --i) sum += store.getInt(LevelNames::scrollKey(LevelNames::name(world, i)));
    return sum;
}

void MainSlideLevels::awake() {
    // Before the level buttons start, so a locked world's first button starts locked.
    if (required) checkRequirement();
}

void MainSlideLevels::checkRequirement() {
    const engine::Store& store = engine().store();
    // A world whose first level has no key counts as 0 scrolls, whatever its other levels hold.
    const int sum = store.hasKey(LevelNames::name(requiredKey, 1)) ? worldScrolls(store, requiredKey) : 0;
    // Reaching the value exactly is enough: with `requiredValue` 30, a sum of 29 locks and 30
    // opens.
    if (sum < requiredValue) {
        // Called directly: while the panel comes on, its buttons are not yet active to receive messages.
        if (auto* button = firstLevel ? firstLevel->getComponent<LevelButton>() : nullptr) button->CheckFirstLevel();
        if (requiredText) requiredText->setActive(true);
    } else if (requiredText) {
        requiredText->setActive(false);
    }
}

void MainSlideLevels::onEnable() { slideToFurthestLevel(); }

void MainSlideLevels::slideToFurthestLevel() {
    const engine::Store& store = engine().store();
    if (!content || !store.hasKey(LevelNames::name(bigLevelName, 1))) return;
    fr = content->position().x;
    fr1 = content->position();
    int n = kLevelsPerWorld;
    tg = false;
    // Counting down makes the first match the furthest open level. Level 1 is not tested, being
    // the fallback when 15 to 2 all fail.
    for (; n >= 2; --n) {
        lvMax = LevelNames::name(bigLevelName, n);
        if (store.getInt(lvMax) == 1) {
            tg = true;
            break;
        }
    }
    if (!tg) n = 1;
    if (target.empty()) return;
    // `n` counts from 1 and is capped by the list: with 10 targets, level 13 uses target[9]. The
    // empty check above keeps the index from becoming -1.
    target1 = target[size_t(std::min<int>(n, int(target.size())) - 1)];
    slide_ = tweeny::from(fr).to(target1).during(int(kSlideSeconds * 1000.0f)).via(tweeny::easing::quadraticOut);
    slideElapsed_ = 0.0f;
}

void MainSlideLevels::start() {
    scrollTong = worldScrolls(engine().store(), bigLevelName);
    allScroll = LevelNames::scrollKey(LevelNames::name(bigLevelName, 1));
    // The "/45" is fixed text and does not follow `kLevelsPerWorld` if that changes.
    if (scrollTongText) scrollTongText->setText(std::to_string(scrollTong) + "/45");
}

void MainSlideLevels::update() {
    if (!slide_) return;
    slideElapsed_ += deltaTime();
    // Capped so that a long frame ends exactly on the target: 1.02 s elapsed still gives 1.0.
    const float progress = std::min(slideElapsed_ / kSlideSeconds, 1.0f);
    // The seek is to an absolute point of the tween, so uneven frame times add no drift.
    setStripX(slide_->seek(progress, true));
    if (progress >= 1.0f) slide_.reset();
}

void MainSlideLevels::StopSlide() { slide_.reset(); }

void MainSlideLevels::setStripX(float x) {
    if (content) content->setPosition({x, content->position().y});
}

}  // namespace game
