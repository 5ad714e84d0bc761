#pragma once
#include "engine/render/Sprite.h"
#include "game/meta/TouchBoardButton.h"
#include <string>

namespace engine {
class UiText;
}

namespace game {

// A button of the numbered level list (scene "LevelSelect"); its object name
// is its level number, which is also its key: 0 locked, 1 open without a
// star, 2 to 4 open with one to three stars. An open button loads the level
// of that number in play order (1 Truc1 ... 16 Rung1 ... 46 Boss1).
class LevelSelectButton : public TouchBoardButton {
public:
    engine::UiText* numberText = nullptr;
    engine::Sprite lockSprite;
    engine::Sprite noStarSprite;
    engine::Sprite oneStarSprite;
    engine::Sprite twoStarSprite;
    engine::Sprite threeStarSprite;
    engine::Object* loading = nullptr;
    int value = 0;

    static void describe(engine::ClassBuilder<LevelSelectButton>& b);
    void start() override;

    // The level a number stands for; empty when there is none.
    static std::string levelOf(int number);
    const std::string& key() const { return key_; }

protected:
    bool canArm() const override { return value > 0; }
    void act() override;

private:
    void showValue();
    std::string key_;
};

}  // namespace game
