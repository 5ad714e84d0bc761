#pragma once
#include "engine/core/Behaviour.h"
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

// The tutorial that stops the game: the first time the ninja walks in, its
// help card comes up over a frozen world and the button it teaches appears.
// The card can be closed (`Resume`, bound to its close button) only after
// `timeFreeze` real seconds; closing marks the tutorial done in the store for
// good, so later runs never stop here and show the button from the start.
class GuideTrigger : public engine::Behaviour {
public:
    std::string G;  // its saved key: 0 not yet shown, 1 done
    std::vector<engine::Transform*> ShowObj;
    std::vector<engine::Transform*> HideObj;
    engine::Transform* pauseButton = nullptr;
    engine::Transform* mainBtn = nullptr;
    float timeFreeze = 1.5f;
    bool action = false, imdone = false, canresume = false;
    float timeToResume = 0;

    static void describe(engine::ClassBuilder<GuideTrigger>& b);
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void Resume();

private:
    double realNow() const;
};

}  // namespace game
