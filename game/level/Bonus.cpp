/*
 * Turns a touch into one call on the ninja, chosen by the pickup's tag, and then destroys the
 * pickup.
 */
#include "game/level/Bonus.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/play/NinjaHooksField.h"

namespace game {

// Here, where the field reader for the ninja is known.
void Bonus::describe(engine::ClassBuilder<Bonus>& b) { b.field("mainScript", &Bonus::mainScript); }

void Bonus::onTriggerEnter(engine::Collider& other) {
    engine::Object& pickup = other.object();
    // A pickup already destroyed may still report a touch; stopping here keeps it from being
    // counted twice.
    if (!mainScript || pickup.isDestroyed()) return;
    const glm::vec2 p{pickup.transform().position()};
    const std::string& tag = pickup.tag();
    // A tag outside this chain returns before the destroy below, so other objects survive the
    // touch.
    if (tag == "Money") mainScript->AnTien(p);
    else if (tag == "TienTo") mainScript->AnTienTo(p);
    else if (tag == "BV") mainScript->AnBV();
    else if (tag == "Soul") mainScript->AnMau(p);
    else if (tag == "DM") mainScript->AnDM(p);
    else if (tag == "Scroll") mainScript->AnScroll(p);
    else return;
    scene().destroy(pickup);
}

}  // namespace game
