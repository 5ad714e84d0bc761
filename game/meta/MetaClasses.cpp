/*
 * Adds the classes of the entry scene, story scenes, menus, level selection, skill trees and shop
 * to the registry it is handed. Each one goes in under a string equal to its C++ type name. The
 * function holds no state and makes no decisions; how the classes work together is settled in
 * their own code, by component lookups, messages and object references. Every class added needs
 * its full header included above, since the template call uses the type itself.
 */
#include "game/meta/ControlRemap.h"
#include "game/meta/PlayerOptions.h"
#include "engine/core/Reflection.h"
#include "game/meta/ChatStory.h"
#include "game/meta/ChoiseBtn.h"
#include "game/meta/CotTruyen.h"
#include "game/meta/CotTruyenEnd.h"
#include "game/meta/FirstScene.h"
#include "game/meta/ItemScript.h"
#include "game/meta/LevelButton.h"
#include "game/meta/LevelChoiseCanvas.h"
#include "game/meta/LevelSelectButton.h"
#include "game/meta/LevelStrip.h"
#include "game/meta/MainBtn.h"
#include "game/meta/MainSlideLevels.h"
#include "game/meta/MenuBack.h"
#include "game/meta/MenuFocus.h"
#include "game/meta/MenuSceneLink.h"
#include "game/meta/MenuTabs.h"
#include "game/meta/PlayAudioSource.h"
#include "game/meta/PlayButton.h"
#include "game/meta/Quit.h"
#include "game/meta/RateLater.h"
#include "game/meta/RateNo.h"
#include "game/meta/RateOk.h"
#include "game/meta/SZUIRenderQueue.h"
#include "game/meta/ScriptSkipAnim.h"
#include "game/meta/ScrollNumb.h"
#include "game/meta/ShopCanvas.h"
#include "game/meta/StarTreeDash.h"
#include "game/meta/StarTreeFi.h"
#include "game/meta/StarTreeHP.h"
#include "game/meta/StarTreeTrans.h"
#include "game/meta/UiTouchControl.h"
#include "game/meta/UnlockAll.h"
#include "game/meta/UpgrageCanvas.h"
#include "game/meta/mainlv.h"
#include "game/meta/waigua.h"

namespace game {

// The entry scene, the story scenes, the menus and the developer switches.
void registerMetaClasses(engine::ClassRegistry& registry) {
    // The string is a plain literal that the compiler does not compare with the type: after a
    // rename in C++ the old string would still build, so change both on purpose.
    registry.add<FirstScene>("FirstScene");
    registry.add<CotTruyen>("CotTruyen");
    registry.add<ScriptSkipAnim>("ScriptSkipAnim");
    registry.add<ChatStory>("ChatStory");
    registry.add<CotTruyenEnd>("CotTruyenEnd");
    // Case and spelling must be kept as they stand, here and in names such as ChoiseBtn.
    registry.add<waigua>("waigua");
    registry.add<UnlockAll>("UnlockAll");

    // The main menu and its helpers.
    registry.add<mainlv>("mainlv");
    registry.add<MainBtn>("MainBtn");
    // MenuBack reads the active state of its panels every frame, so MainBtn and others can switch
    // panels without telling it.
    registry.add<MenuBack>("MenuBack");
    registry.add<MenuSceneLink>("MenuSceneLink");
    registry.add<SZUIRenderQueue>("SZUIRenderQueue");
    registry.add<PlayAudioSource>("PlayAudioSource");
    registry.add<UiTouchControl>("UiTouchControl");

    // The quit board.
    registry.add<Quit>("Quit");
    registry.add<RateOk>("RateOk");
    registry.add<RateNo>("RateNo");
    registry.add<RateLater>("RateLater");

    // Level selection.
    registry.add<LevelChoiseCanvas>("LevelChoiseCanvas");
    // MainSlideLevels reaches the LevelButton on its `firstLevel` object by a direct call, not by
    // a message.
    registry.add<MainSlideLevels>("MainSlideLevels");
    registry.add<LevelStrip>("LevelStrip");
    // MenuFocus looks for a MenuBack in the scene and also works without one.
    registry.add<MenuFocus>("MenuFocus");
    registry.add<LevelButton>("LevelButton");
    // PlayButton takes the level to load from the name of the selected button's object.
    registry.add<PlayButton>("PlayButton");
    registry.add<ScrollNumb>("ScrollNumb");
    registry.add<LevelSelectButton>("LevelSelectButton");

    // The skill trees.
    registry.add<UpgrageCanvas>("UpgrageCanvas");
    registry.add<StarTreeDash>("StarTreeDash");
    registry.add<StarTreeFi>("StarTreeFi");
    registry.add<StarTreeHP>("StarTreeHP");
    registry.add<StarTreeTrans>("StarTreeTrans");

    // The disguise shop.
    registry.add<ShopCanvas>("ShopCanvas");
    registry.add<ItemScript>("ItemScript");
    registry.add<ChoiseBtn>("ChoiseBtn");
    // MenuTabs is not tied to the shop: it steps through whatever panels its `tabs` list holds.
    registry.add<MenuTabs>("MenuTabs");
    registry.add<PlayerOptions>("PlayerOptions");
    registry.add<ControlRemap>("ControlRemap");
}

}  // namespace game
