/*
 * Buys skill nodes and disguises through the menu as a player would, then checks the purse, the
 * save file and the effect inside a level. The fixture fills the store, opens the menu and taps
 * buttons by their scene path, and the tests read labels, colours and tags back from the same
 * objects. A purchase counts as done when committedInt finds it on disk. Opening another scene
 * replaces the menu's objects, so pointers to its components have to be fetched again afterwards.
 */
#include "MenuTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiText.h"
#include "game/meta/ChoiseBtn.h"
#include "game/meta/ItemScript.h"
#include "game/meta/ShopCanvas.h"
#include "game/meta/StarTreeDash.h"
#include "game/meta/StarTreeFi.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"

using namespace engine;
using menu_test::Launch;

namespace {

// These build on one another from top to bottom, so kMenu must stay first. kTrees and kItems end
// in a slash because a name is appended directly; kMenu and kChoise do not.
const std::string kMenu = "CanvasMain";
const std::string kTrees = kMenu + "/Skills/Panel/Trees/";
const std::string kItems = kMenu + "/Shop/Panel/Window/Content/";
const std::string kChoise = kMenu + "/Shop/Panel/Choise";

// Paths and player steps shared by the tests. A helper that opens a panel also asserts that it is
// showing, so a broken menu is reported there and not at some later purchase.
class SkillShopTest : public menu_test::MenuTest {
protected:
    // A returning player (no guide, no rating request) with this purse.
    void openMenu(Launch& game, int coins, int diamonds) {
        // The store is filled before the scene opens, so the menu starts out with this purse.
        game.store().setInt("G11", 1);
        game.store().setInt("RateCountDown", 1000);
        game.store().setInt("Coin", coins);
        game.store().setInt("DM", diamonds);
        game.open("Select");
    }
    void openSkills(Launch& game) {
        game.tap(kMenu + "/BottomBar/Skills");
        ASSERT_EQ(game.panel(), "Skills");
    }
    void openShop(Launch& game) {
        game.tap(kMenu + "/BottomBar/Shop");
        ASSERT_EQ(game.panel(), "Shop");
        game.run(1.1f);  // the strip's opening slide
    }
    void buyNode(Launch& game, const std::string& tree, int node) {
        // Upgrade acts on the selected node, so the node has to be tapped first.
        game.tap(kTrees + tree + "/Nodes/N" + std::to_string(node));
        game.tap(kTrees + tree + "/Info/Upgrade");
    }
    // The refusal sound stands for the refusal. It keeps playing for a while, so ask right after
    // the tap in question and not after a later, successful one.
    bool refused(Launch& game) { return game.get<AudioSource>(kMenu + "/Sounds/LevelFalse")->isPlaying(); }
    Color upgradeColour(Launch& game, const std::string& tree) {
        return game.get<UiText>(kTrees + tree + "/Info/Upgrade/Label")->color();
    }
    // The text says what the button would do, BUY or USE, and its colour whether that is possible
    // now.
    std::string label(Launch& game) { return game.get<UiText>(kChoise + "/Label")->text(); }
    Color labelColour(Launch& game) { return game.get<UiText>(kChoise + "/Label")->color(); }
    // Which of an item's tags shows: "InUse", "Owned", "Price" or "" for none or several.
    std::string tag(Launch& game, const std::string& item) {
        // A second visible tag turns the result into "several", and a third leaves it there
        // because shown is no longer empty. Two tags at once thus cannot pass for a proper one.
        std::string shown;
        for (const char* t : {"InUse", "Owned", "Price"})
            if (game.find(kItems + item + "/" + t)->activeSelf()) shown = shown.empty() ? t : "several";
        return shown == "several" ? "" : shown;
    }
};

TEST_F(SkillShopTest, TheDashTreeSellsItsLevelsInOrderAndEachLevelFollowsTheTable) {
    Launch game(saves);
    openMenu(game, 100000, 10000);
    openSkills(game);
    auto* dash = game.get<game::StarTreeDash>(kTrees + "Dash");
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash->selected(), 1) << "a fresh tree opens on its first node";
    EXPECT_EQ(upgradeColour(game, "Dash"), dash->Sang);

    // Ample money, so the order of the nodes is the sole reason for the refusal. Toi is the colour
    // of a node that cannot be bought whatever the purse holds; it returns below for one already
    // bought.
    buyNode(game, "Dash", 3);
    EXPECT_TRUE(refused(game)) << "node 3 before node 1";
    EXPECT_EQ(upgradeColour(game, "Dash"), dash->Toi);
    EXPECT_EQ(committedInt("DashLevel"), 0);
    EXPECT_EQ(committedInt("Coin"), 100000);

    // A second set of books: the test takes off the tree's listed prices itself and compares the
    // result with what the game saved.
    int coins = 100000, diamonds = 10000;
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE("dash node " + std::to_string(k));
        buyNode(game, "Dash", k);
        // Prices count from 0 and nodes from 1, so node 1 costs coinPrice[0].
        coins -= dash->coinPrice[size_t(k - 1)];
        diamonds -= dash->dmPrice[size_t(k - 1)];
        EXPECT_EQ(committedInt("DashLevel"), k);
        EXPECT_EQ(committedInt("Coin"), coins);
        EXPECT_EQ(committedInt("DM"), diamonds);
        EXPECT_EQ(game.get<UiText>(kMenu + "/TopBar/Coin/Text")->text(), std::to_string(coins));
        EXPECT_TRUE(game.find(kTrees + "Dash/Nodes/N" + std::to_string(k) + "/Lit")->activeSelf());
        EXPECT_EQ(game.find(kTrees + "Dash/Shield")->activeSelf(), k >= 6);

        // The saved tree level takes effect when a level opens, so the test enters one after each
        // purchase.
        game.open("Truc1");
        auto* level = game.engine().scene().findComponent<game::MainEventsLog>();
        ASSERT_NE(level, nullptr);
        // Indexed by k and not k - 1, because entry 0 belongs to an untouched tree with its 16 s.
        // Node 3, for example, gives 16 - 3 = 13 s.
        EXPECT_FLOAT_EQ(level->dashCoolDown, game::MainEventsLog::kDashCoolDown[size_t(k)]);
        EXPECT_FLOAT_EQ(level->dashCoolDown, 16.0f - float(k));
        EXPECT_EQ(level->NinjaMovScript->MaxSkillDash, k == 7);
        game.open("Select");
        openSkills(game);
        // The old pointer belongs to the menu that Truc1 replaced.
        dash = game.get<game::StarTreeDash>(kTrees + "Dash");
        // Buying node 3 leaves node 4 selected. After node 7 there is no next one, so the
        // selection stays at 7.
        EXPECT_EQ(dash->selected(), k < 6 ? k + 1 : 7) << "the tree opens on the next node";
    }
    EXPECT_EQ(upgradeColour(game, "Dash"), dash->Toi) << "at level 7 node 7 is bought";
    EXPECT_EQ(game.get<UiText>(kTrees + "Dash/Info/Text")->text(),
              "Cooldown -1s" + std::string(23, ' ') + "Destroys bear traps");
    // Tries to buy the last node again: it is refused, and the level and the coins stay as they
    // were.
    game.tap(kTrees + "Dash/Info/Upgrade");
    EXPECT_TRUE(refused(game));
    EXPECT_EQ(committedInt("DashLevel"), 7);
    EXPECT_EQ(committedInt("Coin"), coins);
}

TEST_F(SkillShopTest, TheOtherTreesRaiseCriticalChanceLivesShieldAndTheDisguise) {
    Launch game(saves);
    openMenu(game, 200000, 20000);
    openSkills(game);
    for (const char* tree : {"Fi", "HP", "Trans"}) {
        game.tap(kMenu + "/Skills/Panel/Tabs/" + std::string(tree));
        ASSERT_TRUE(game.find(kTrees + tree)->activeInHierarchy()) << tree;
        EXPECT_FALSE(game.find(kTrees + "Dash")->activeSelf()) << "one tree at a time";
        // The three trees draw on one purse, large enough that order and price do not get in the
        // way.
        for (int k = 1; k <= 3; ++k) buyNode(game, tree, k);
    }
    EXPECT_EQ(game.get<UiText>(kTrees + "Trans/Info/Text")->text(), "Disguise duration +1s") << "node 4, next";
    EXPECT_EQ(committedInt("FiLevel"), 3);
    EXPECT_EQ(committedInt("HPLevel"), 3);
    EXPECT_EQ(committedInt("TransLevel"), 3);
    // The purchases are made before the level opens, as its controller takes over the tree levels
    // from the save.
    game.open("Truc1");
    auto* level = game.engine().scene().findComponent<game::MainEventsLog>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->crit, 16);
    EXPECT_EQ(level->Life, 5);
    EXPECT_FLOAT_EQ(level->timeBV, 10);
    EXPECT_FLOAT_EQ(level->transCoolDown, 10);
    EXPECT_FLOAT_EQ(level->transTime, 5);
    EXPECT_FLOAT_EQ(level->dashCoolDown, 16) << "the dash tree was left alone";
}

TEST_F(SkillShopTest, ANodeNeedsBothPricesAndAPriceOfZeroAlwaysPasses) {
    struct Case {
        int coins, diamonds;
        bool buys;
        const char* what;
    };
    // Dash node 1 costs 500 coins and no diamond; node 2 costs 1000 and 5.
    for (Case c : {Case{500, 0, true, "exactly the coins, no diamonds needed"}, Case{499, 1000, false, "a coin short"}}) {
        // Both passes use the same save folder. Without deleteAll the second would start with
        // DashLevel 1, and node 2 would be on offer instead of node 1.
        Launch game(saves);
        game.store().deleteAll();
        openMenu(game, c.coins, c.diamonds);
        openSkills(game);
        auto* dash = game.get<game::StarTreeDash>(kTrees + "Dash");
        // KoDuCoin marks a node whose turn has come but whose price is too high, as opposed to
        // Toi.
        EXPECT_EQ(upgradeColour(game, "Dash"), c.buys ? dash->Sang : dash->KoDuCoin) << c.what;
        game.tap(kTrees + "Dash/Info/Upgrade");
        EXPECT_EQ(committedInt("DashLevel"), c.buys ? 1 : 0) << c.what;
        // 500 - 500 leaves 0. The other case keeps its 499 coins, and its 1000 diamonds do not
        // make up for the missing one.
        EXPECT_EQ(committedInt("Coin"), c.buys ? 0 : c.coins) << c.what;
        EXPECT_EQ(refused(game), !c.buys) << c.what;
    }
    Launch game(saves);
    game.store().deleteAll();
    // Starts with node 1 bought, so node 2 is next. The 5000 coins cover its 1000, but 4 diamonds
    // do not cover its 5.
    game.store().setInt("DashLevel", 1);
    openMenu(game, 5000, 4);
    openSkills(game);
    auto* dash = game.get<game::StarTreeDash>(kTrees + "Dash");
    EXPECT_EQ(dash->selected(), 2);
    EXPECT_EQ(upgradeColour(game, "Dash"), dash->KoDuCoin) << "coins enough, a diamond short";
    game.tap(kTrees + "Dash/Info/Upgrade");
    EXPECT_TRUE(refused(game));
    // A refusal over one currency must leave the other untouched as well.
    EXPECT_EQ(committedInt("DashLevel"), 1);
    EXPECT_EQ(committedInt("DM"), 4);
    EXPECT_EQ(committedInt("Coin"), 5000);
}

TEST_F(SkillShopTest, ABoughtDisguiseIsOwnedUntilUsedAndTheNinjaWearsItInTheNextLevel) {
    Launch game(saves);
    openMenu(game, 1200, 0);  // the barrel's price
    openShop(game);
    EXPECT_EQ(game.get<UiRect>(kMenu + "/Shop/Panel/Window/Content")->position().x, 0.0f) << "slid in";
    EXPECT_FALSE(game.find(kChoise)->activeSelf()) << "nothing selected yet";
    EXPECT_EQ(tag(game, "bienhinh_goccay"), "InUse") << "the default stump";
    EXPECT_EQ(tag(game, "bienhinh_thunggo"), "Price");
    EXPECT_EQ(game.get<UiText>(kItems + "bienhinh_thunggo/Price/Text")->text(), "1200");
    auto* choise = game.get<game::ChoiseBtn>(kChoise);

    game.tap(kItems + "bienhinh_goccay");
    EXPECT_EQ(label(game), "USE");
    EXPECT_EQ(labelColour(game), choise->gray);
    game.tap(kChoise);
    EXPECT_TRUE(refused(game)) << "the stump is already in use";

    game.tap(kItems + "bienhinh_tuongda");
    EXPECT_EQ(label(game), "BUY");
    EXPECT_EQ(labelColour(game), choise->red) << "4000 coins, 1200 in the purse";
    game.tap(kChoise);
    EXPECT_TRUE(refused(game));
    // -1 is the reading of a missing key, so the refused purchase did not even store a 0.
    EXPECT_EQ(committedInt("bienhinh_tuongda"), -1) << "nothing written";

    game.tap(kItems + "bienhinh_thunggo");
    EXPECT_TRUE(game.find(kItems + "bienhinh_thunggo/Glow")->activeSelf());
    EXPECT_FALSE(game.find(kItems + "bienhinh_tuongda/Glow")->activeSelf());
    EXPECT_EQ(label(game), "BUY");
    EXPECT_EQ(labelColour(game), choise->gold);
    // Buying and using are two taps on the same button: this one buys, after which the label
    // changes from BUY to USE.
    game.tap(kChoise);
    EXPECT_EQ(committedInt("Coin"), 0) << "exactly the price leaves nothing";
    EXPECT_EQ(committedInt("bienhinh_thunggo"), 1);
    EXPECT_EQ(game.store().getString("TransInUse"), "bienhinh_goccay") << "bought, not yet in use";
    EXPECT_EQ(tag(game, "bienhinh_thunggo"), "Owned");
    EXPECT_EQ(label(game), "USE");
    EXPECT_EQ(labelColour(game), choise->gold);

    // Selecting another item and coming back shows that the Owned tag does not depend on the
    // selection made at the purchase.
    game.tap(kItems + "bienhinh_goccay");
    game.tap(kItems + "bienhinh_thunggo");
    EXPECT_EQ(tag(game, "bienhinh_thunggo"), "Owned") << "still owned after another selection";
    game.tap(kChoise);
    EXPECT_EQ(game.store().getString("TransInUse"), "bienhinh_thunggo");
    // Putting on the barrel must also take the tag from the stump, so that one disguise is in use
    // at a time.
    EXPECT_EQ(tag(game, "bienhinh_thunggo"), "InUse");
    EXPECT_EQ(tag(game, "bienhinh_goccay"), "Owned");
    EXPECT_EQ(labelColour(game), choise->gray);

    game.open("Truc1");
    auto* ninja = game.engine().scene().findComponent<game::NinjaMovementScript>();
    ASSERT_TRUE(ninja && ninja->Transformer);
    // The item's key, the value of TransInUse and the sprite share one name, which is how the
    // choice in the shop reaches the ninja.
    EXPECT_EQ(ninja->Transformer->object().getComponent<SpriteRenderer>()->sprite().name(), "bienhinh_thunggo");
}

TEST_F(SkillShopTest, TheSpecialItemIsOwnedWithoutAPurchaseAndUsableAtOnce) {
    Launch game(saves);
    openMenu(game, 0, 0);
    openShop(game);
    const std::string gift = "bienhinh_denlong";
    // The item with a specChar counts as owned although its key is not in the store; other items
    // need a stored 1.
    EXPECT_FALSE(game.get<game::ItemScript>(kItems + gift)->specChar.empty());
    EXPECT_EQ(tag(game, gift), "Owned");
    game.tap(kItems + gift);
    EXPECT_EQ(label(game), "USE");
    game.tap(kChoise);
    EXPECT_EQ(game.store().getString("TransInUse"), gift);
    EXPECT_EQ(tag(game, gift), "InUse");
    EXPECT_EQ(committedInt("Coin"), 0);
    EXPECT_EQ(committedInt(gift), -1) << "never sold, so never written";
}

// Two panels open at once each read the purse when shown; a purchase in one
// must not be undone or repeated by the other's copy.
TEST_F(SkillShopTest, PurchasesInTwoOpenPanelsOneAfterTheOtherLeaveTheRightBalance) {
    Launch game(saves);
    openMenu(game, 2000, 100);
    openSkills(game);
    // Switched on directly, because the tabs would hide one tree when showing the other.
    game.find(kTrees + "Fi")->setActive(true);  // both trees on screen
    game.find(kMenu + "/Shop")->setActive(true);
    game.world().step(2);
    auto* fi = game.get<game::StarTreeFi>(kTrees + "Fi");
    // Selected before the dash purchase, so this tree has seen the purse at 2000 when the other
    // one spends from it.
    fi->Sellect(1);  // 400 coins
    auto* dash = game.get<game::StarTreeDash>(kTrees + "Dash");
    dash->Sellect(1);  // 500 coins
    dash->UpgrageIt();
    EXPECT_EQ(committedInt("Coin"), 1500);
    // The step lets the other panel take over the new balance: 2000 - 500 = 1500, and then 1500 -
    // 400 = 1100.
    game.world().step();
    EXPECT_EQ(fi->coin, 1500) << "the other tree shows the new balance";
    fi->UpgrageIt();
    EXPECT_EQ(committedInt("Coin"), 1100) << "the second tree spends from what the first left";
    EXPECT_EQ(committedInt("FiLevel"), 1);

    // Selects through the component and not by a tap, while the skill trees are open too.
    game.get<game::ItemScript>(kItems + "bienhinh_thunggo")->Sellect();  // 1200: no longer affordable
    auto* choise = game.get<game::ChoiseBtn>(kChoise);
    EXPECT_EQ(choise->mua, game::muako::deodutienmua);
    game.store().setInt("Coin", 1300);  // the gift, say
    game.store().commit();
    // The choice button re-reads the purse during a step, so the state changes without a new
    // selection.
    game.world().step();
    EXPECT_EQ(choise->mua, game::muako::chuamuonmua) << "the shop sees the new purse";
    choise->ClickOk();
    // 1300 - 1200 = 100.
    EXPECT_EQ(committedInt("Coin"), 100);
    fi->Sellect(2);  // 900 coins and 5 diamonds: the tree's copy of the purse is older than the shop's purchase
    // Sets the outdated copy by hand. 1300 would pay for the 900 coins, so a purchase that trusted
    // the copy would go through; it has to ask the store.
    fi->coin = 1300;
    fi->UpgrageIt();
    EXPECT_EQ(committedInt("FiLevel"), 1) << "refused: the store holds 100 coins";
    EXPECT_EQ(committedInt("Coin"), 100);

    auto* shop = game.get<game::ShopCanvas>(kMenu + "/Shop");
    shop->coin = 2000;  // a copy from when the shop opened
    // The shop's copy says 2000 while the store holds 100; writing the copy back would hand the
    // spent coins to the player again.
    shop->RefreshAndSave();
    EXPECT_EQ(committedInt("Coin"), 100) << "saving the shop's balance keeps what was spent";
    EXPECT_EQ(committedInt("DM"), 100);
    EXPECT_EQ(game.get<UiText>(kMenu + "/TopBar/Coin/Text")->text(), "100");
}

// Walks the menu by key presses alone. Confirm acts on whatever panel, tab and selection are
// current, so the order of the presses is part of the test.
TEST_F(SkillShopTest, TheKeyboardReachesTheTreesAndTheShop) {
    Launch game(saves);
    openMenu(game, 100000, 10000);
    game.press("menuPage");
    EXPECT_EQ(game.panel(), "Skills");
    auto* dash = game.get<game::StarTreeDash>(kTrees + "Dash");
    game.press("right");
    EXPECT_EQ(dash->selected(), 2);
    game.press("menuConfirm");
    EXPECT_EQ(committedInt("DashLevel"), 0) << "node 2 before node 1";
    // Back from node 2 to node 1, which is the one that may be bought first.
    game.press("left");
    game.press("menuConfirm");
    EXPECT_EQ(committedInt("DashLevel"), 1);
    game.press("menuNext");
    EXPECT_TRUE(game.find(kTrees + "Fi")->activeSelf());
    EXPECT_TRUE(game.find(kMenu + "/Skills/Panel/Tabs/Fi/Lit")->activeSelf());
    EXPECT_FALSE(game.find(kTrees + "Dash")->activeSelf());
    // After the change of tab the same key buys in the Fi tree.
    game.press("menuConfirm");
    EXPECT_EQ(committedInt("FiLevel"), 1);

    game.press("menuPage");
    EXPECT_EQ(game.panel(), "Shop");
    // The shop opens with nothing selected, so the first press picks the first item and does not
    // skip to the second.
    game.press("right");
    EXPECT_EQ(game.get<game::ChoiseBtn>(kChoise)->itemName, "bienhinh_goccay") << "the first item";
    game.press("right");
    // The second item is the barrel, and one confirm buys it without putting it on.
    game.press("menuConfirm");
    EXPECT_EQ(committedInt("bienhinh_thunggo"), 1);
    game.press("menuBack");
    EXPECT_EQ(game.panel(), "LevelChoise");
}

}  // namespace
