/*
 * Writes 2 under each key "1" to "35", replacing saved values, then commits once.
 */
#include "game/meta/UnlockAll.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include <string>

namespace game {

void UnlockAll::awake() {
    engine::Store& store = engine().store();
    for (int i = 1; i <= kLevels; ++i) store.setInt(std::to_string(i), 2);
    store.commit();
}

}  // namespace game
