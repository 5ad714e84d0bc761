/*
 * Records the answer, tries to open the store page, then quits.
 */
#include "game/meta/RateOk.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SystemPages.h"
#include "engine/store/Store.h"
#include "game/meta/GamePages.h"

namespace game {

void RateOk::describe(engine::ClassBuilder<RateOk>& b) { b.inherit<TouchBoardButton>(); }

void RateOk::act() {
    engine::log::info("Ok,quit");
    engine().store().setInt("Rated", 1);
    engine().store().commit();
    try {
        // A std::exception from loading or opening the page is only logged and does not hold up
        // the quit; "Rated" is committed by then.
        engine().service<engine::SystemPages>().open(GamePages::load().store);
    } catch (const std::exception& e) {
        engine::log::error("{}", e.what());
    }
    engine().requestQuit();
}

}  // namespace game
