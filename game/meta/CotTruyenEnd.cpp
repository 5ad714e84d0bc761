#include "game/meta/CotTruyenEnd.h"
#include "game/meta/LevelNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include <string>

namespace game {

void CotTruyenEnd::describe(engine::ClassBuilder<CotTruyenEnd>& b) {
    b.field("themeAudioSource", &CotTruyenEnd::themeAudioSource)
        .field("theme2", &CotTruyenEnd::theme2)
        .field("theme3", &CotTruyenEnd::theme3)
        .field("loadingPanel", &CotTruyenEnd::loadingPanel)
        .operation("ChangeTheme", &CotTruyenEnd::ChangeTheme)
        .operation("ChangeTheme2", &CotTruyenEnd::ChangeTheme2)
        .operation("BackToMain", &CotTruyenEnd::BackToMain)
        .operation("ResetAllLevels", &CotTruyenEnd::ResetAllLevels);
}

void CotTruyenEnd::playTheme(const engine::AudioClip& clip) {
    if (!themeAudioSource) return;
    themeAudioSource->stop();
    themeAudioSource->setClip(clip);
    themeAudioSource->play();
}

void CotTruyenEnd::ChangeTheme() { playTheme(theme2); }

void CotTruyenEnd::ChangeTheme2() { playTheme(theme3); }

void CotTruyenEnd::BackToMain() {
    if (loadingPanel) loadingPanel->setActive(true);
    engine().scenes().load("Select");
}

// Locks the worlds again for a new round. Truc1 stays as it is, so the first
// level is still open; money, skills, items, settings, story and tutorial flags
// and Boss1Scroll are kept.
void CotTruyenEnd::ResetAllLevels() {
    engine::Store& store = engine().store();
    for (const char* world : {"Truc", "Rung", "Nui"}) {
        for (int i = 1; i <= LevelNames::levelsIn(world); ++i) {
            const std::string level = LevelNames::name(world, i);
            if (level != LevelNames::kFirstLevel) store.setInt(level, 0);
            store.setInt(LevelNames::scrollKey(level), 0);
        }
    }
    store.setInt("Boss1", 0);
    store.commit();
    BackToMain();
}

}  // namespace game
