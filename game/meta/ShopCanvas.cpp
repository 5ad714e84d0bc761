/*
 * Shows the two balances kept in the store, slides the strip in and moves the selection by key.
 * The store has the last word: update() compares it with the numbers last shown and reads again on
 * a difference, so a purchase made elsewhere appears without a call. The selection lives in
 * ChoiseBtn, whose curr and item list the key handling reads.
 */
#include "game/meta/ShopCanvas.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/meta/ChoiseBtn.h"
#include "game/meta/ItemScript.h"
#include "game/meta/MenuKeys.h"
#include "game/meta/mainlv.h"
#include <algorithm>

namespace game {

void ShopCanvas::describe(engine::ClassBuilder<ShopCanvas>& b) {
    b.field("coinText", &ShopCanvas::coinText)
        .field("dmText", &ShopCanvas::dmText)
        .field("content", &ShopCanvas::content)
        .field("choiseBtn", &ShopCanvas::choiseBtn)
        .field("beginvalue", &ShopCanvas::beginvalue)
        .operation("SlideLevel", &ShopCanvas::SlideLevel)
        .operation("RefreshAndSave", &ShopCanvas::RefreshAndSave);
}

void ShopCanvas::onEnable() {
    readBalances();
    showBalances();
    // selectedItem() counts an item only while this button is active, so each opening starts with
    // nothing selected.
    if (choiseBtn) choiseBtn->setActive(false);
}

void ShopCanvas::start() {
    // The slide slows towards its end: from a beginvalue of 800 the strip is at 200 after half the
    // time.
    slide_ = tweeny::from(beginvalue).to(0.0f).during(int(kSlideSeconds * 1000.0f)).via(tweeny::easing::quadraticOut);
    slideElapsed_ = 0.0f;
    // Places the strip at once, so that it does not show at its end position before the first
    // update.
    SlideLevel(beginvalue);
}

void ShopCanvas::readBalances() {
    engine::Store& store = engine().store();
    coin = MenuKeys::readOrCreate(store, "Coin");
    dm = MenuKeys::readOrCreate(store, "DM");
}

void ShopCanvas::showBalances() {
    if (coinText) coinText->setText(std::to_string(coin));
    if (dmText) dmText->setText(std::to_string(dm));
    shownCoin_ = coin;
    shownDm_ = dm;
}

void ShopCanvas::SlideLevel(float x) {
    if (content) content->setPosition({x, content->position().y});
}

void ShopCanvas::RefreshAndSave() {
    // The copy from when the shop opened would give back what was spent since.
    readBalances();
    showBalances();
    engine::Store& store = engine().store();
    store.setInt("Coin", coin);
    store.setInt("DM", dm);
    store.commit();
}

void ShopCanvas::update() {
    if (slide_) {
        slideElapsed_ += deltaTime();
        // Capped at 1, so a long last frame still ends the slide at 0.
        const float progress = std::min(slideElapsed_ / kSlideSeconds, 1.0f);
        SlideLevel(slide_->seek(progress, true));
        if (progress >= 1.0f) slide_.reset();
    }
    const engine::Store& store = engine().store();
    if (store.getInt("Coin") != shownCoin_ || store.getInt("DM") != shownDm_) {
        readBalances();
        showBalances();
    }
    followKeys();
}

ItemScript* ShopCanvas::selectedItem() const {
    const auto* button = choiseBtn ? choiseBtn->getComponent<ChoiseBtn>() : nullptr;
    return button && button->curr && choiseBtn->activeSelf() ? button->curr->getComponent<ItemScript>() : nullptr;
}

void ShopCanvas::followKeys() {
    if (!MenuKeys::keysReach(*this) || !choiseBtn) return;
    auto* button = choiseBtn->getComponent<ChoiseBtn>();
    if (!button || button->item.empty()) return;
    auto& input = engine().service<engine::Input>();
    const int step = input.controlDown("right") ? 1 : input.controlDown("left") ? -1 : 0;
    const bool confirm = input.controlDown("menuConfirm");
    if (step == 0 && !confirm) return;
    const ItemScript* shown = selectedItem();
    // Confirm on a selected item wins over a step in the same frame. With none selected it falls
    // through and selects the first item.
    if (shown && confirm) {
        button->ClickOk();
        return;
    }
    int at = 0;
    if (shown) {
        const auto found = std::find(button->item.begin(), button->item.end(), &shown->object());
        // The ends do not wrap: of five items, right on index 4 gives 5, cut back to 4. An item
        // not in the list counts as index 5, so left lands on the last one.
        at = std::clamp(int(found - button->item.begin()) + step, 0, int(button->item.size()) - 1);
    }
    if (engine::Object* next = button->item[size_t(at)])
        if (auto* item = next->getComponent<ItemScript>()) {
            if (button->main) button->main->ClickLevelSellect();
            item->Sellect();
        }
}

}  // namespace game
