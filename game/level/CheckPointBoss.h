#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Opens the boss arena the first time the ninja passes; the respawn point stays.
class CheckPointBoss : public engine::Behaviour {
public:
    engine::Transform* bossPlatform = nullptr;
    engine::Transform* mauBoss = nullptr;
    bool action = false;

    static void describe(engine::ClassBuilder<CheckPointBoss>& b);
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
