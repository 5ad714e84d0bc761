/*
 * Stores the refusal, then quits.
 */
#include "game/meta/RateNo.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace game {

void RateNo::describe(engine::ClassBuilder<RateNo>& b) { b.inherit<TouchBoardButton>(); }

void RateNo::act() {
    engine::log::info("No,quit");
    engine().store().setInt("Rated", 1);
    // Committed before the quit is requested, so that the answer outlasts this run.
    engine().store().commit();
    engine().requestQuit();
}

}  // namespace game
