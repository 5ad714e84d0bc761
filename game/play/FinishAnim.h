#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class UiText;
}  // namespace engine

namespace game {

// The result board's texts. The board's animation counts them up through its
// events; each new high plays the counting sound.
class FinishAnim : public engine::Behaviour {
public:
    engine::Object* LifeText = nullptr;
    engine::Object* KillText = nullptr;
    engine::Object* CollectText = nullptr;
    engine::Object* CompletedText = nullptr;
    engine::AudioSource* numberSound = nullptr;
    int tg1 = 0, tg2 = 0, tg3 = 0;  // the highest number shown so far

    engine::UiText* lifet = nullptr;
    engine::UiText* killt = nullptr;
    engine::UiText* collectt = nullptr;
    engine::UiText* completet = nullptr;

    static void describe(engine::ClassBuilder<FinishAnim>& b);
    void awake() override;

    void UpdateLifeDisplay(int newLife);
    void UpdateKillDisplay(int n);
    void UpdateCollectDisplay(int n);

private:
    void countUp(int n, int& high);
};

}  // namespace game
