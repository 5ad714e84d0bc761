#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class MainEventsLog;
class NinjaMovementScript;

// The keyboard and controller side of the ability buttons and the pause
// button: each named control reaches the same operation as its on-screen
// button, and only while that button could be touched.
class SkillKeys : public engine::Behaviour {
public:
    NinjaMovementScript* NinjaMovScript = nullptr;
    MainEventsLog* MainEventsLog_script = nullptr;
    // The on-screen pause button: the pause key pauses only while it is shown
    // (a help card that stops the game hides it).
    engine::Object* pauseButton = nullptr;

    static void describe(engine::ClassBuilder<SkillKeys>& b);
    void update() override;

private:
    void abilities();
    void pause();
};

}  // namespace game
