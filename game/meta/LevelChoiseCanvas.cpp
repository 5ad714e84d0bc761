/*
 * Refreshes the level-select panel from the store each time it is enabled. Missing balances are
 * created as 0 first, then the texts are written, the selection displays are hidden and one world
 * panel is chosen by furthestWorld(). Nothing here watches the store, so a balance that changes
 * while the panel is open is not redrawn.
 */
#include "game/meta/LevelChoiseCanvas.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "engine/ui/UiText.h"

namespace game {

void LevelChoiseCanvas::describe(engine::ClassBuilder<LevelChoiseCanvas>& b) {
    b.field("coinText", &LevelChoiseCanvas::coinText)
        .field("dmText", &LevelChoiseCanvas::dmText)
        .field("playButton", &LevelChoiseCanvas::playButton)
        .field("ScrollX3", &LevelChoiseCanvas::ScrollX3)
        .field("truc", &LevelChoiseCanvas::truc)
        .field("rung", &LevelChoiseCanvas::rung)
        .field("nui", &LevelChoiseCanvas::nui)
        .field("boss", &LevelChoiseCanvas::boss);
}

engine::Object* LevelChoiseCanvas::furthestWorld() const {
    const engine::Store& store = engine().store();
    // Tested from the last world back, so the first match is the furthest: with Rung1 and Nui1 at
    // 1 and Boss1 at 0 the result is nui. truc is the fallback and needs no key.
    if (store.getInt("Boss1") == 1) return boss;
    if (store.getInt("Nui1") == 1) return nui;
    if (store.getInt("Rung1") == 1) return rung;
    return truc;
}

void LevelChoiseCanvas::onEnable() {
    engine::Store& store = engine().store();
    for (const char* key : {"Coin", "DM"})
        if (!store.hasKey(key)) {
            store.setInt(key, 0);
            store.commit();
        }
    coin = store.getInt("Coin");
    dm = store.getInt("DM");
    if (coinText) coinText->setText(std::to_string(coin));
    if (dmText) dmText->setText(std::to_string(dm));
    if (playButton) playButton->setActive(false);
    if (ScrollX3) ScrollX3->setActive(false);
    engine::Object* shown = furthestWorld();
    // If the chosen world's panel is not linked, shown is null and the other panels are all
    // hidden.
    for (engine::Object* world : {truc, rung, nui, boss})
        if (world) world->setActive(world == shown);
}

}  // namespace game
