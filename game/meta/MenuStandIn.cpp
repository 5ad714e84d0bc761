/*
 * Builds a level menu out of the saved progress. `start` walks the worlds and creates a button for
 * each open level, and each button's click is bound back to LoadScene on this object with the
 * level's name as argument. That name serves as store key, object name and scene name alike.
 */
#include "game/meta/MenuStandIn.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/meta/LevelNames.h"

namespace game {

void MenuStandIn::describe(engine::ClassBuilder<MenuStandIn>& b) {
    b.field("levelList", &MenuStandIn::levelList)
        .field("levelButton", &MenuStandIn::levelButton)
        .field("spacing", &MenuStandIn::spacing)
        .field("loading", &MenuStandIn::loading)
        .field("themeMusic", &MenuStandIn::themeMusic)
        .operation("LoadScene", &MenuStandIn::LoadScene);
}

void MenuStandIn::start() {
    engine::Store& store = engine().store();
    // Music plays only when the saved value is exactly 1.
    if (themeMusic && store.getInt("MusicOn") == 1) themeMusic->play();
    // Without a list or a template nothing below runs, so the first level's key is not written
    // either.
    if (!levelList || !levelButton) return;

    // The first level is open from the start.
    if (!store.hasKey(LevelNames::kFirstLevel)) {
        // Written before the loop, which gives buttons only to levels saved as 1. A key that
        // already exists keeps its value.
        store.setInt(LevelNames::kFirstLevel, 1);
        store.commit();
    }
    const auto& worlds = LevelNames::worlds();
    for (size_t row = 0; row < worlds.size(); ++row)
        for (int i = 1; i <= LevelNames::levelsIn(worlds[row]); ++i) {
            const std::string level = LevelNames::name(worlds[row], i);
            if (store.getInt(level) == 1) addLevelButton(level, i, int(row));
        }
}

void MenuStandIn::addLevelButton(const std::string& level, int number, int row) {
    engine::Object* button = scene().instantiate(levelButton, {}, 0.0f, &levelList->transform());
    if (!button) return;
    button->setName(level);
    // Offsets from the position the template came with. By default level 3 of the second world
    // lands 240 across and 150 down. The place depends on number and row alone, so a locked level
    // leaves a gap.
    if (auto* rect = button->getComponent<engine::UiRect>())
        rect->setPosition(rect->position() + glm::vec2(float(number - 1) * spacing.x, -float(row) * spacing.y));
    if (auto* text = button->getComponentInChildren<engine::UiText>()) text->setText(std::to_string(number));
    if (auto* click = button->getComponent<engine::UiButton>())
        click->onClick().push_back({&object(), "LoadScene", engine::Value(level)});
}

void MenuStandIn::LoadScene(const std::string& scene) {
    if (loading) loading->setActive(true);
    engine().scenes().load(scene);
}

}  // namespace game
