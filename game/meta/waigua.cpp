/*
 * Fills the store with opened levels and full scrolls as soon as its object is created,
 * overwriting what was saved under those keys.
 */
#include "game/meta/waigua.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "game/meta/LevelNames.h"

namespace game {

void waigua::describe(engine::ClassBuilder<waigua>& b) { b.field("worlds", &waigua::worlds); }

void waigua::awake() {
    engine::Store& store = engine().store();
    for (size_t w = 0; w < worlds.size(); ++w) {
        // The position decides, not the name: whatever the first entry says, it opens Boss1 and
        // nothing else.
        if (w == 0) {
            store.setInt("Boss1", 1);
            store.setInt(LevelNames::scrollKey("Boss1"), 3);
            continue;
        }
        for (int i = 1; i <= LevelNames::levelsIn(worlds[w]); ++i) {
            const std::string level = LevelNames::name(worlds[w], i);
            store.setInt(level, 1);
            store.setInt(LevelNames::scrollKey(level), 3);
        }
    }
}

}  // namespace game
