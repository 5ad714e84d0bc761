#include "game/play/MainEventsLog.h"

namespace game {

void MainEventsLog::describe(engine::ClassBuilder<MainEventsLog>& b) {
    b.creationOrder(-100)
        .field("currentLevel", &MainEventsLog::currentLevel)
        .field("nextLevel", &MainEventsLog::nextLevel)
        .field("lvBoss", &MainEventsLog::lvBoss)
        .field("canCheck", &MainEventsLog::canCheck)
        .field("checkCoin", &MainEventsLog::checkCoin)
        .field("checkDm", &MainEventsLog::checkDm)
        .field("minCoinNho", &MainEventsLog::minCoinNho)
        .field("maxCoinNho", &MainEventsLog::maxCoinNho)
        .field("minCoinTo", &MainEventsLog::minCoinTo)
        .field("maxCoinTo", &MainEventsLog::maxCoinTo)
        .field("minDM", &MainEventsLog::minDM)
        .field("maxDM", &MainEventsLog::maxDM)
        .operation("FadeIn", &MainEventsLog::FadeIn).operation("playerJump", &MainEventsLog::playerJump);
}

void MainEventsLog::FadeIn() {}

void MainEventsLog::playerJump() {}

}  // namespace game
