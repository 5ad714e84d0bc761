/*
 * Runs one skill's upgrade tree: which nodes are lit, which one is selected and whether it can be
 * bought. BrightUp() copies the stored level into the subclass's levelField(). Sellect() compares
 * the chosen node with that level, coin and dm to set up, the state UpgrageIt() acts on, so
 * balances and level must be read before a node is selected. update() watches the store for
 * purchases made elsewhere.
 */
#include "game/meta/StarTree.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/UiText.h"
#include "game/meta/MenuKeys.h"
#include "game/meta/mainlv.h"
#include <algorithm>

namespace game {

void StarTree::describe(engine::ClassBuilder<StarTree>& b) {
    b.field("v", &StarTree::v)
        .field("br", &StarTree::br)
        .field("coinPrice", &StarTree::coinPrice)
        .field("dmPrice", &StarTree::dmPrice)
        .field("Sang", &StarTree::Sang)
        .field("Toi", &StarTree::Toi)
        .field("KoDuCoin", &StarTree::KoDuCoin)
        .field("coinPriceText", &StarTree::coinPriceText)
        .field("dmPriceText", &StarTree::dmPriceText)
        .field("infoText", &StarTree::infoText)
        .field("upgrageText", &StarTree::upgrageText)
        .field("coinText", &StarTree::coinText)
        .field("dmText", &StarTree::dmText)
        .field("main", &StarTree::main)
        .operation("Sellect", &StarTree::Sellect)
        .operation("UpgrageIt", &StarTree::UpgrageIt)
        .operation("BrightUp", &StarTree::BrightUp)
        .operation("DesellectAll", &StarTree::DesellectAll)
        .operation("ShowInfo", &StarTree::ShowInfo);
}

// Names the first list of the wrong length, or returns an empty string when all four fit.
// Sellect() and ShowInfo() index the price lists by node without a size check of their own.
std::string StarTree::dataProblem() {
    const auto wrong = [](const char* field, size_t n) {
        return std::string("'") + field + "' needs one entry per node (" + std::to_string(kNodes) + "), found " +
               std::to_string(n);
    };
    if (v.size() != kNodes) return wrong("v", v.size());
    if (br.size() != kNodes) return wrong("br", br.size());
    if (coinPrice.size() != kNodes) return wrong("coinPrice", coinPrice.size());
    if (dmPrice.size() != kNodes) return wrong("dmPrice", dmPrice.size());
    return {};
}

void StarTree::onEnable() { show(); }

void StarTree::show() {
    engine::Store& store = engine().store();
    // Key, balances and level come first, since selectNext() at the end judges the next node by
    // them.
    MenuKeys::readOrCreate(store, key_);
    readBalances();
    showBalances();
    BrightUp();
    DesellectAll();
    selectNext();
}

void StarTree::readBalances() {
    engine::Store& store = engine().store();
    coin = MenuKeys::readOrCreate(store, "Coin");
    dm = MenuKeys::readOrCreate(store, "DM");
}

void StarTree::showBalances() {
    if (coinText) coinText->setText(std::to_string(coin));
    if (dmText) dmText->setText(std::to_string(dm));
    shownCoin_ = coin;
    shownDm_ = dm;
}

void StarTree::selectNext() {
    const int level = levelField();
    // Level 2 selects node 3. Levels 6 and 7 both select node 7: at 6 it is the next to buy, at 7
    // it is already bought.
    Sellect(level < 6 ? level + 1 : kNodes);
    if (engine::Object* mark = levelSixMark()) mark->setActive(level >= 6);
}

void StarTree::BrightUp() {
    int& level = levelField();
    level = engine().store().getInt(key_);
    // At level 3, nodes 1 to 3 are lit and 4 to 7 are dark.
    for (int k = 1; k <= kNodes && size_t(k) <= br.size(); ++k)
        if (engine::Object* lit = br[size_t(k - 1)]) lit->setActive(k <= level);
}

void StarTree::DesellectAll() {
    for (engine::Object* mark : v)
        if (mark) mark->setActive(false);
}

void StarTree::Sellect(int i) {
    DesellectAll();
    if (i >= 1 && size_t(i) <= v.size() && v[size_t(i - 1)]) v[size_t(i - 1)]->setActive(true);
    selected_ = i;
    const int level = levelField();
    engine::Color colour = Toi;
    up = upko::upRoi;
    // Only the node right after the level can be bought, and both prices must be covered. Other
    // nodes keep the colour and state set above.
    if (i == level + 1 && i >= 1 && i <= kNodes) {
        const bool affordable = coin >= coinPrice[size_t(i - 1)] && dm >= dmPrice[size_t(i - 1)];
        up = affordable ? upko::okUpDc : upko::thieuTien;
        colour = affordable ? Sang : KoDuCoin;
    }
    if (upgrageText) upgrageText->setColor(colour);
    ShowInfo(i);
}

void StarTree::ShowInfo(int i) {
    // Keeps the index into the prices and node texts within 0 to 6.
    if (i < 1 || i > kNodes) return;
    if (coinPriceText) coinPriceText->setText(std::to_string(coinPrice[size_t(i - 1)]));
    if (dmPriceText) dmPriceText->setText(std::to_string(dmPrice[size_t(i - 1)]));
    if (infoText) infoText->setText(nodeText(i));
}

void StarTree::UpgrageIt() {
    // The store's balances, not the copy from when the tree was shown: another
    // tree, the shop or the gift may have changed them since.
    readBalances();
    // Selecting the same node again works out up from the fresh balances.
    Sellect(selected_);
    if (up != upko::okUpDc) {
        if (main) main->ClickLevelSellectFalse();
        showBalances();
        return;
    }
    if (main) main->ClickBuy();
    int& level = levelField();
    // okUpDc means that selected_ is level + 1, so the price index is the level itself: at level
    // 2, entry 2 belongs to node 3.
    coin -= coinPrice[size_t(level)];
    dm -= dmPrice[size_t(level)];
    level += 1;
    engine::Store& store = engine().store();
    store.setInt("Coin", coin);
    store.setInt("DM", dm);
    // Has to be stored before BrightUp(), which reads the level back from the store.
    store.setInt(key_, level);
    store.commit();
    BrightUp();
    selectNext();
    showBalances();
}

void StarTree::update() {
    // A purchase elsewhere (another tree, the shop, the gift) shows here at once.
    const engine::Store& store = engine().store();
    if (store.getInt("Coin") != shownCoin_ || store.getInt("DM") != shownDm_) {
        readBalances();
        showBalances();
        // What can be afforded may have changed with the balances, so the colour and up are worked
        // out again.
        Sellect(selected_);
    }
    followKeys();
}

void StarTree::followKeys() {
    if (!MenuKeys::keysReach(*this)) return;
    auto& input = engine().service<engine::Input>();
    const int step = input.controlDown("right") ? 1 : input.controlDown("left") ? -1 : 0;
    if (step != 0) {
        // Stops at nodes 1 and 7 without wrapping; the click below is left out when the selection
        // stays put.
        const int next = std::clamp(selected_ + step, 1, kNodes);
        if (next != selected_ && main) main->ClickLevelSellect();
        Sellect(next);
    }
    // Comes after the step, so a confirm in the same frame tries to buy the newly selected node.
    if (input.controlDown("menuConfirm")) UpgrageIt();
}

}  // namespace game
