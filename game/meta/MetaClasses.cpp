#include "engine/core/Reflection.h"
#include "game/meta/ChatStory.h"
#include "game/meta/CotTruyen.h"
#include "game/meta/CotTruyenEnd.h"
#include "game/meta/FirstScene.h"
#include "game/meta/MenuStandIn.h"
#include "game/meta/ScriptSkipAnim.h"
#include "game/meta/UnlockAll.h"
#include "game/meta/waigua.h"

namespace game {

// The entry scene, the story scenes, the menus and the developer switches.
void registerMetaClasses(engine::ClassRegistry& registry) {
    registry.add<FirstScene>("FirstScene");
    registry.add<CotTruyen>("CotTruyen");
    registry.add<ScriptSkipAnim>("ScriptSkipAnim");
    registry.add<ChatStory>("ChatStory");
    registry.add<CotTruyenEnd>("CotTruyenEnd");
    registry.add<MenuStandIn>("MenuStandIn");
    registry.add<waigua>("waigua");
    registry.add<UnlockAll>("UnlockAll");
}

}  // namespace game
