#pragma once
#include "engine/core/Behaviour.h"
#include <optional>
#include <tweeny/tweeny.h>

namespace engine {
class UiRect;
class UiText;
}  // namespace engine

namespace game {

class ItemScript;

// The disguise shop: shows the balances, slides its strip of items in when it
// is first built, and lets the keyboard or a controller move along the items
// (left and right select, confirm works the confirm button).
class ShopCanvas : public engine::Behaviour {
public:
    static constexpr float kSlideSeconds = 1.0f;

    engine::UiText* coinText = nullptr;
    engine::UiText* dmText = nullptr;
    engine::UiRect* content = nullptr;  // the strip of items
    engine::Object* choiseBtn = nullptr;
    int coin = 0;
    int dm = 0;
    float beginvalue = 0.0f;  // strip x the opening slide starts from

    static void describe(engine::ClassBuilder<ShopCanvas>& b);
    void onEnable() override;
    void start() override;
    void update() override;

    void SlideLevel(float x);
    // Shows the balances and writes them back to the store.
    void RefreshAndSave();
    bool sliding() const { return slide_.has_value(); }

private:
    void readBalances();
    void showBalances();
    void followKeys();
    ItemScript* selectedItem() const;

    std::optional<tweeny::tween<float>> slide_;
    float slideElapsed_ = 0.0f;
    int shownCoin_ = -1, shownDm_ = -1;
};

}  // namespace game
