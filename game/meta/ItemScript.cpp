/*
 * Derives an item's tag from the store and hands a tap on to the shared ChoiseBtn. Enabling the
 * object writes the price and runs Reset(), which rereads the store, so Reset() must run again
 * after a purchase or a change of disguise for the tags to follow. Sellect() switches the
 * highlight on and Reset() switches it off.
 */
#include "game/meta/ItemScript.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "engine/ui/UiText.h"
#include "game/meta/ChoiseBtn.h"

namespace game {

void ItemScript::describe(engine::ClassBuilder<ItemScript>& b) {
    b.field("itemName", &ItemScript::itemName)
        .field("price", &ItemScript::price)
        .field("specChar", &ItemScript::specChar)
        .field("choiseButton", &ItemScript::choiseButton)
        .required()
        .field("quangSang", &ItemScript::quangSang)
        .field("tPrice", &ItemScript::tPrice)
        .field("tBuyed", &ItemScript::tBuyed)
        .field("tInUse", &ItemScript::tInUse)
        .field("priceText", &ItemScript::priceText)
        .operation("Sellect", &ItemScript::Sellect)
        .operation("Reset", &ItemScript::Reset);
}

bool ItemScript::owned(const engine::Store& store, const std::string& name, bool special) {
    return special || store.getInt(name) == 1;
}

void ItemScript::onEnable() {
    if (!special() && priceText) priceText->setText(std::to_string(price));
    Reset();
}

void ItemScript::Reset() {
    if (quangSang) quangSang->setActive(false);
    const engine::Store& store = engine().store();
    inUse = store.getString("TransInUse");
    coin = store.getInt("Coin");
    const bool using_ = itemName == inUse;
    // In use wins over owned, so exactly one tag shows. With TransInUse equal to itemName it is
    // tInUse, even if the item's own key is 1; otherwise a key of 1 or a special mark gives
    // tBuyed, and the rest get tPrice.
    const bool mine = !using_ && owned(store, itemName, special());
    if (tInUse) tInUse->setActive(using_);
    if (tBuyed) tBuyed->setActive(mine);
    if (tPrice) tPrice->setActive(!using_ && !mine);
}

void ItemScript::Sellect() {
    if (!choiseButton) return;
    choiseButton->object().setActive(true);
    choiseButton->ItemSellected(itemName, price, &object(), specChar);
    if (quangSang) quangSang->setActive(true);
}

}  // namespace game
