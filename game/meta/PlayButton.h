#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace game {

// The level panel's play button: remembers the selected level, shows its
// scrolls, and starts it behind the loading panel.
class PlayButton : public engine::Behaviour {
public:
    engine::Object* ScrollX3 = nullptr;
    engine::Object* Loadding = nullptr;
    engine::Object* preTrans = nullptr;  // the previously selected level button
    std::string lvname;

    static void describe(engine::ClassBuilder<PlayButton>& b);
    void LevelSellected(engine::Object* button);
    void LevelNotUnlock();
    void PlayLevelSellected();

private:
    void deselectPrevious();
};

}  // namespace game
