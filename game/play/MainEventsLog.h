#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The level's play controller: created before every other behaviour of a level,
// it derives the skill numbers the ninja and the soldiers copy at their set-up.
class MainEventsLog : public engine::Behaviour {
public:
    // Set per level (by the level map).
    std::string currentLevel;
    std::string nextLevel;
    bool lvBoss = false;
    bool canCheck = false;
    int checkCoin = 0, checkDm = 0;
    int minCoinNho = 0, maxCoinNho = 0;
    int minCoinTo = 0, maxCoinTo = 0;
    int minDM = 0, maxDM = 0;

    // Numbers derived from the saved skill levels (level 0 until the tables are read).
    float dashCoolDown = 16.0f;
    int crit = 6;
    int Life = 3;
    float timeBV = 8.0f;
    float transCoolDown = 12.0f;
    float transTime = 4.0f;

    static void describe(engine::ClassBuilder<MainEventsLog>& b);

    void FadeIn();
    void playerJump();
};

}  // namespace game
