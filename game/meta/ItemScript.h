#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace engine {
class Store;
class UiText;
}  // namespace engine

namespace game {

class ChoiseBtn;

// One disguise on the shop's strip. Its `itemName` is at once its ownership key
// and the sprite the disguised ninja shows. A tag says whether it is in use,
// owned or for sale (with its price); an item with a special mark is never sold
// and counts as owned from the start.
class ItemScript : public engine::Behaviour {
public:
    std::string itemName;
    int price = 0;
    std::string specChar;  // special mark; empty for items sold for coins
    ChoiseBtn* choiseButton = nullptr;
    engine::Object* quangSang = nullptr;  // highlight while selected
    engine::Object* tPrice = nullptr;
    engine::Object* tBuyed = nullptr;
    engine::Object* tInUse = nullptr;
    engine::UiText* priceText = nullptr;
    std::string inUse;
    int coin = 0;

    static void describe(engine::ClassBuilder<ItemScript>& b);
    void onEnable() override;

    void Sellect();
    void Reset();

    bool special() const { return !specChar.empty(); }
    // Whether the store says the player owns it (a special item always counts as owned).
    static bool owned(const engine::Store& store, const std::string& name, bool special);
};

}  // namespace game
