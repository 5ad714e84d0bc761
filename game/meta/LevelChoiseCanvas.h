#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class UiText;
}

namespace game {

// The level-select panel of the main menu. Each time it opens it shows the
// balances, hides the play button and the scroll display, and shows the
// panel of the furthest world reached.
class LevelChoiseCanvas : public engine::Behaviour {
public:
    engine::UiText* coinText = nullptr;
    engine::UiText* dmText = nullptr;
    engine::Object* playButton = nullptr;
    engine::Object* ScrollX3 = nullptr;
    engine::Object* truc = nullptr;
    engine::Object* rung = nullptr;
    engine::Object* nui = nullptr;
    engine::Object* boss = nullptr;
    int coin = 0;
    int dm = 0;

    static void describe(engine::ClassBuilder<LevelChoiseCanvas>& b);
    void onEnable() override;

    // The world panel the level keys reach furthest.
    engine::Object* furthestWorld() const;
};

}  // namespace game
