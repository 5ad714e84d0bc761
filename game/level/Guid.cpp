/*
 * Destroys the card on a press, or its own object when `guid` is not set.
 */
#include "game/level/Guid.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void Guid::describe(engine::ClassBuilder<Guid>& b) {
    b.field("guid", &Guid::guid).operation("OnPress_IE", &Guid::OnPress_IE);
}

void Guid::OnPress_IE(int) { scene().destroy(guid ? *guid : object()); }

}  // namespace game
