/*
 * Static helpers that keep no state: one works on the store it is given, the other asks the input
 * service and the scene's MenuBack.
 */
#include "game/meta/MenuKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "game/meta/MenuBack.h"

namespace game {

int MenuKeys::readOrCreate(engine::Store& store, const std::string& key) {
    // Tests for the key itself, so a saved 0 is not written again.
    if (!store.hasKey(key)) {
        store.setInt(key, 0);
        store.commit();
    }
    return store.getInt(key);
}

bool MenuKeys::keysReach(const engine::Behaviour& panel) {
    auto& input = panel.engine().service<engine::Input>();
    const auto device = input.lastDevice();
    if (device != engine::InputDevice::Keyboard && device != engine::InputDevice::Controller) return false;
    const auto* menu = panel.scene().findComponent<MenuBack>();
    if (!menu) return true;
    const engine::Object* top = menu->top();
    // The panel itself or an ancestor may be the top. When no panel is shown `top` is null, which
    // the loop never compares, so the answer is false.
    for (const engine::Object* o = &panel.object(); o; o = o->parent())
        if (o == top) return true;
    return false;
}

}  // namespace game
