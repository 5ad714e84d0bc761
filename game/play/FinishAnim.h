#pragma once
#include "engine/core/Behaviour.h"
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class UiText;
}  // namespace engine

namespace game {

// The result board's texts and stars. The level hands it the run's figures as
// the board opens; the board's animation counts them up through its events and
// lights a star for each scroll found. Each new high plays the counting sound.
class FinishAnim : public engine::Behaviour {
public:
    // The board rates lives out of this many.
    static constexpr int kBoardLives = 3;

    engine::Object* LifeText = nullptr;
    engine::Object* KillText = nullptr;
    engine::Object* CollectText = nullptr;
    engine::Object* CompletedText = nullptr;
    // The line naming the assists the run had on; hidden when it had none.
    engine::Object* AssistText = nullptr;
    std::vector<engine::Object*> StarFills;  // the lit face of each star, first to last
    engine::AudioSource* numberSound = nullptr;
    int tg1 = 0, tg2 = 0, tg3 = 0;  // the highest number shown so far
    int stars = 0;                  // stars lit so far

    // The run being shown: lives left, enemies killed, pickups collected, scrolls found.
    int runLife = 0, runKill = 0, runCollect = 0, runScroll = 0;

    engine::UiText* lifet = nullptr;
    engine::UiText* killt = nullptr;
    engine::UiText* collectt = nullptr;
    engine::UiText* completet = nullptr;

    static void describe(engine::ClassBuilder<FinishAnim>& b);
    void awake() override;

    void ShowRun(int life, int kills, int pickups, int scrolls);
    void ShowAssists(const std::string& line);
    // Animation events: every count at `percent` of the run's figure, and star k (from 1).
    void CountUp(int percent);
    void LightStar(int k);

    void UpdateLifeDisplay(int newLife);
    void UpdateKillDisplay(int n);
    void UpdateCollectDisplay(int n);

private:
    void countUp(int n, int& high);
};

}  // namespace game
