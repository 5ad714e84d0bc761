/*
 * Shows a help card once per saved key. start() reads or creates the key and removes the trigger
 * when the value is 2; the first contact with an object tagged Player activates the card, writes 2
 * and destroys the trigger.
 */
#include "game/level/HuongDan.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/store/Store.h"

namespace game {

void HuongDan::describe(engine::ClassBuilder<HuongDan>& b) {
    b.field("guid", &HuongDan::guid).field("nameGuild", &HuongDan::nameGuild).field("isActive", &HuongDan::isActive);
}

void HuongDan::start() {
    auto& store = engine().store();
    if (store.hasKey(nameGuild)) {
        isActive = store.getInt(nameGuild);
    } else {
        store.setInt(nameGuild, 1);
        store.commit();
    }
    if (isActive == 2) scene().destroy(object());
}

void HuongDan::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player") || shown_) return;
    // Set before the destroy below, so another contact while this object still exists does
    // nothing.
    shown_ = true;
    if (guid) {
        // The card outlives the trigger that brought it up.
        for (engine::Object* o = guid->parent(); o; o = o->parent())
            if (o == &object()) {
                guid->transform().setParent(nullptr, true);
                break;
            }
        guid->setActive(true);
    }
    // Saved with the store's next commit.
    engine().store().setInt(nameGuild, 2);
    scene().destroy(object());
}

}  // namespace game
