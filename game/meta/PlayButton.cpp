/*
 * Remembers the selected level and loads it on request. Level buttons report to LevelSellected or
 * LevelNotUnlock, and both first deselect the button held in `preTrans`, so at most one stays
 * selected.
 */
#include "game/meta/PlayButton.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "game/meta/LevelNames.h"

namespace game {

void PlayButton::describe(engine::ClassBuilder<PlayButton>& b) {
    b.field("ScrollX3", &PlayButton::ScrollX3)
        .field("Loadding", &PlayButton::Loadding)
        .operation("LevelSellected", &PlayButton::LevelSellected)
        .operation("LevelNotUnlock", &PlayButton::LevelNotUnlock)
        .operation("PlayLevelSellected", &PlayButton::PlayLevelSellected);
}

void PlayButton::deselectPrevious() {
    // The earlier button may have been destroyed since it was selected, so that is checked before
    // the message goes out.
    if (preTrans && !preTrans->isDestroyed()) preTrans->sendMessage("DeSellect");
}

void PlayButton::LevelSellected(engine::Object* button) {
    if (!button) return;
    deselectPrevious();
    lvname = button->name();
    const int scrolls = engine().store().getInt(LevelNames::scrollKey(lvname));
    if (ScrollX3) {
        // Switched on before the message, because an inactive object does not receive it.
        ScrollX3->setActive(true);
        ScrollX3->sendMessage("ShowStar", scrolls);
    }
    preTrans = button;
}

void PlayButton::LevelNotUnlock() {
    deselectPrevious();
    preTrans = nullptr;
    if (ScrollX3) ScrollX3->setActive(false);
}

void PlayButton::PlayLevelSellected() {
    // Returns before the loading panel is raised, so it cannot stay up with no scene to load.
    if (lvname.empty()) return;
    if (Loadding) Loadding->setActive(true);
    engine().scenes().load(lvname);
}

}  // namespace game
