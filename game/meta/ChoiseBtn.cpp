/*
 * Works out what the shop's confirm button offers and carries it out. ItemSellected records the
 * chosen item, and decide() turns ownership, the item in use and the coin count into the label,
 * the colour and `mua`. ClickOk reads the balance and decides again before it acts on `mua`.
 * update() watches the stored balance so that a change made elsewhere reaches the button.
 */
#include "game/meta/ChoiseBtn.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "engine/ui/UiText.h"
#include "game/meta/ItemScript.h"
#include "game/meta/MenuKeys.h"
#include "game/meta/mainlv.h"

namespace game {

void ChoiseBtn::describe(engine::ClassBuilder<ChoiseBtn>& b) {
    b.field("item", &ChoiseBtn::item)
        .field("TextBtn", &ChoiseBtn::TextBtn)
        .field("coinText", &ChoiseBtn::coinText)
        .field("gold", &ChoiseBtn::gold)
        .field("red", &ChoiseBtn::red)
        .field("gray", &ChoiseBtn::gray)
        .field("main", &ChoiseBtn::main)
        .field("shopCanvas", &ChoiseBtn::shopCanvas)
        .operation("ClickOk", &ChoiseBtn::ClickOk);
}

void ChoiseBtn::onEnable() { readCoin(); }

void ChoiseBtn::readCoin() {
    coin = MenuKeys::readOrCreate(engine().store(), "Coin");
    if (coinText) coinText->setText(std::to_string(coin));
    // Remembering the balance on show lets update() return early on frames where nothing changed.
    shownCoin_ = coin;
}

void ChoiseBtn::ItemSellected(const std::string& iName, int iPrice, engine::Object* t, const std::string& iSpecChar) {
    for (engine::Object* o : item)
        if (o) o->sendMessage("Reset");
    itemName = iName;
    price = iPrice;
    curr = t;
    specChar = iSpecChar;
    decide();
}

void ChoiseBtn::decide() {
    const engine::Store& store = engine().store();
    inUse = store.getString("TransInUse");
    engine::Color colour = gold;
    const char* label = "USE";
    // The order of the tests matters: an item in use or already owned is offered as "USE" whatever
    // it costs, and only an unowned one is measured against the coins. With 300 coins, a price of
    // 300 can still be bought and 301 cannot.
    if (itemName == inUse) {
        mua = muako::muaroidangdung;
        colour = gray;
    } else if (ItemScript::owned(store, itemName, !specChar.empty())) {
        mua = muako::muaroikodung;
    } else if (coin < price) {
        mua = muako::deodutienmua;
        label = "BUY";
        colour = red;
    } else {
        mua = muako::chuamuonmua;
        label = "BUY";
    }
    if (TextBtn) {
        TextBtn->setText(label);
        TextBtn->setColor(colour);
    }
}

void ChoiseBtn::ClickOk() {
    if (!curr) return;
    // The store's balance now: a tree or the gift may have changed it since the shop opened.
    readCoin();
    decide();
    engine::Store& store = engine().store();
    switch (mua) {
        case muako::muaroidangdung:
        case muako::deodutienmua:
            // Both cases return here, so the item gets no "Sellect" message and the store is not
            // written.
            if (main) main->ClickLevelSellectFalse();
            return;
        case muako::muaroikodung:
            if (main) main->ClickNomal();
            store.setString("TransInUse", itemName);
            store.commit();
            break;
        case muako::chuamuonmua:
            if (main) main->ClickBuy();
            // decide() has just run on this same `coin`, so it is at least `price` and the result
            // cannot fall below zero. The purchase marks the item as owned but leaves "TransInUse"
            // alone.
            coin -= price;
            store.setInt("Coin", coin);
            store.setInt(itemName, 1);
            store.commit();
            readCoin();
            break;
    }
    curr->sendMessage("Sellect");
}

void ChoiseBtn::update() {
    // A purchase elsewhere (a skill tree, the gift) shows here at once.
    if (engine().store().getInt("Coin") == shownCoin_) return;
    readCoin();
    // The new balance may move the price in or out of reach, so the label and colour are worked
    // out again.
    if (curr) decide();
}

}  // namespace game
