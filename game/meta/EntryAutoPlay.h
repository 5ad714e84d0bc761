#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class FirstScene;

// Lets the player in on the entry scene's first frame. It stands where the
// version gate will call FirstScene.Play() once the remote configuration
// answers; remove it from the entry scene then.
class EntryAutoPlay : public engine::Behaviour {
public:
    FirstScene* firstScene = nullptr;

    static void describe(engine::ClassBuilder<EntryAutoPlay>& b);
    // The first update comes after every start of the scene, so the sound settings are applied first.
    void update() override;
};

}  // namespace game
