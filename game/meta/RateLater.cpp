/*
 * Quits without touching the stored "Rated" flag, so Quit goes on counting towards the next board.
 */
#include "game/meta/RateLater.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void RateLater::describe(engine::ClassBuilder<RateLater>& b) { b.inherit<TouchBoardButton>(); }

void RateLater::act() {
    engine::log::info("Later,quit");
    engine().requestQuit();
}

}  // namespace game
