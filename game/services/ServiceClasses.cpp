#include "engine/core/Reflection.h"
#include "game/services/AdCreator.h"
#include "game/services/GameConfigManager.h"
#include "game/services/HouseAdScreen.h"
#include "game/services/RecommendGame.h"
#include "game/services/UpdatePanelManager.h"

namespace game {

// The online services' objects (remote configuration and version gate,
// cross-promotion panel, advertising) that scenes can name.
void registerServiceClasses(engine::ClassRegistry& registry) {
    registry.add<GameConfigManager>("GameConfigManager");
    registry.add<UpdatePanelManager>("UpdatePanelManager");
    registry.add<RecommendGame>("RecommendGame");
    registry.add<AdCreator>("AdCreator");
    registry.add<HouseAdScreen>("HouseAdScreen");
}

}  // namespace game
