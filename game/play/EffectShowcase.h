#pragma once
#include "engine/core/Behaviour.h"
#include <vector>

namespace game {

class EffectController;
class HUDText;

// Drives the effects showcase scene: every period it fires each effect at its
// station (a station's name is the effect's operation), the gun smoke, the
// shield ring around the stand-in ninja and the floating texts.
class EffectShowcase : public engine::Behaviour {
public:
    EffectController* effects = nullptr;
    HUDText* hudOut = nullptr;
    HUDText* hudCrit = nullptr;
    engine::Object* ninja = nullptr;
    std::vector<engine::Transform*> stations;
    engine::Transform* muzzle = nullptr;  // the shot goes right from here
    engine::Transform* critAt = nullptr;  // the critical hit's blood station
    float firstAt = 0.9f;
    float period = 1.5f;
    float ringSeconds = 1.0f;
    float dmDelay = 0.25f;  // the diamond amount follows the coins, so both read

    static void describe(engine::ClassBuilder<EffectShowcase>& b);
    void start() override;
    void Fire();
    void ShowDM();

private:
    int round_ = 0;
};

}  // namespace game
