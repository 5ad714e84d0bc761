#include "game/enemies/LinhGacKK.h"
#include "engine/core/Transform.h"
#include "game/play/LevelHooks.h"

namespace game {

bool LinhGacKK::shout() {
    if (mainEvent) mainEvent->EnemyXienKK();
    return true;
}

// Hurt, it turns to the side the ninja is on.
void LinhGacKK::wounded() { target = ninjaPosition().x >= position2().x ? boderInR : boderInL; }

}  // namespace game
