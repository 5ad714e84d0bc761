#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace game {

// The tutorial that does not stop the game: the first time the ninja walks in,
// its help card (`guid`) comes up and the trigger is gone; the card goes when
// tapped. Its saved key reads 1 until the card has been shown, then 2, and a
// trigger whose key reads 2 removes itself at set-up.
class HuongDan : public engine::Behaviour {
public:
    engine::Object* guid = nullptr;
    std::string nameGuild;
    int isActive = 1;

    static void describe(engine::ClassBuilder<HuongDan>& b);
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool shown_ = false;
};

}  // namespace game
