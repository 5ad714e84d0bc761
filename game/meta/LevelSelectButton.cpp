/*
 * Shows a numbered button's lock or star state and loads the matching level when the button acts.
 * The object's name is both the store key and the number, read once in start(). start() fills
 * value, which then picks the sprite and, through canArm(), tells whether the button may be armed.
 * act() translates the number into a level name before loading.
 */
#include "game/meta/LevelSelectButton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/meta/LevelNames.h"
#include <charconv>

namespace game {

void LevelSelectButton::describe(engine::ClassBuilder<LevelSelectButton>& b) {
    b.inherit<TouchBoardButton>()
        .field("numberText", &LevelSelectButton::numberText)
        .field("lockSprite", &LevelSelectButton::lockSprite)
        .field("noStarSprite", &LevelSelectButton::noStarSprite)
        .field("oneStarSprite", &LevelSelectButton::oneStarSprite)
        .field("twoStarSprite", &LevelSelectButton::twoStarSprite)
        .field("threeStarSprite", &LevelSelectButton::threeStarSprite)
        .field("loading", &LevelSelectButton::loading);
}

std::string LevelSelectButton::levelOf(int number) {
    const auto& levels = LevelNames::all();
    // Numbers count from 1 and the vector from 0: 16 reads index 15, while 0 or a number past the
    // end gives an empty name.
    return number >= 1 && number <= int(levels.size()) ? levels[size_t(number - 1)] : "";
}

void LevelSelectButton::start() {
    key_ = object().name();
    if (numberText) numberText->setText(key_);
    engine::Store& store = engine().store();
    if (store.hasKey(key_)) {
        value = store.getInt(key_);
    } else {
        // Without a saved value, only button 1 starts open; the result is stored so that the key
        // exists from then on.
        value = key_ == "1" ? 1 : 0;
        store.setInt(key_, value);
        store.commit();
    }
    showValue();
}

void LevelSelectButton::showValue() {
    if (!ButtonEnabledSprite) return;
    const engine::Sprite* sprites[] = {&lockSprite, &noStarSprite, &oneStarSprite, &twoStarSprite, &threeStarSprite};
    // The value is the array index, so 3 picks twoStarSprite. A value outside 0 to 4 leaves the
    // sprite as it was.
    if (value >= 0 && value <= 4) ButtonEnabledSprite->setSprite(*sprites[value]);
    if (numberText) numberText->object().setActive(value > 0);
}

void LevelSelectButton::act() {
    // The key is the level's number; the scene is the level that number stands for.
    int number = 0;
    // A name that does not begin with a number leaves number at 0, which levelOf() answers with an
    // empty name, so it ends in the error below.
    std::from_chars(key_.data(), key_.data() + key_.size(), number);
    const std::string level = levelOf(number);
    if (level.empty()) {
        engine::log::error("numbered level button '{}': no level has that number", object().path());
        return;
    }
    if (loading) loading->setActive(true);
    engine().scenes().load(level);
}

}  // namespace game
