/*
 * Starts the linked FirstScene's exit on the first update, then disables itself so later frames do
 * not repeat it.
 */
#include "game/meta/EntryAutoPlay.h"
#include "game/meta/FirstScene.h"

namespace game {

void EntryAutoPlay::describe(engine::ClassBuilder<EntryAutoPlay>& b) {
    b.field("firstScene", &EntryAutoPlay::firstScene);
}

void EntryAutoPlay::update() {
    if (firstScene) firstScene->Play();
    setEnabled(false);
}

}  // namespace game
