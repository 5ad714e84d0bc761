#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The opening story's skip button: hidden when the story starts, offered
// after 5 seconds; pressing it ends the story like its last event does.
class ScriptSkipAnim : public engine::Behaviour {
public:
    engine::Object* SkipBtn = nullptr;
    engine::Object* loadingPanel = nullptr;

    static constexpr float kShowAfter = 5.0f;

    static void describe(engine::ClassBuilder<ScriptSkipAnim>& b);
    void awake() override;
    void start() override;

    void FinishStoryAnimation();

private:
    engine::Routine showSkip();
};

}  // namespace game
