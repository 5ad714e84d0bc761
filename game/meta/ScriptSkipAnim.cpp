/*
 * Offers the skip button after a delay and, on a skip, moves on to the next scene.
 */
#include "game/meta/ScriptSkipAnim.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace game {

void ScriptSkipAnim::describe(engine::ClassBuilder<ScriptSkipAnim>& b) {
    b.field("SkipBtn", &ScriptSkipAnim::SkipBtn)
        .field("loadingPanel", &ScriptSkipAnim::loadingPanel)
        .operation("FinishStoryAnimation", &ScriptSkipAnim::FinishStoryAnimation);
}

// Hidden before the story's first frame is drawn.
void ScriptSkipAnim::awake() {
    if (SkipBtn) SkipBtn->setActive(false);
}

void ScriptSkipAnim::start() { startRoutine(showSkip()); }

engine::Routine ScriptSkipAnim::showSkip() {
    // Only this routine waits here; the story plays on meanwhile.
    co_await engine::wait::seconds(kShowAfter);
    if (SkipBtn) SkipBtn->setActive(true);
}

void ScriptSkipAnim::FinishStoryAnimation() {
    if (SkipBtn) SkipBtn->setActive(false);
    // The loading panel goes up before the load is requested, so that it covers the change of
    // scene.
    if (loadingPanel) loadingPanel->setActive(true);
    engine().scenes().load("truc1");
}

}  // namespace game
