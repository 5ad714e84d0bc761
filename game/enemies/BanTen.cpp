/*
 * Specialises the watcher by sending the ninja its death message directly when a shot lands,
 * without testing shield or dash here. Player stays null when the base start leaves no
 * PlayerScript.
 */
#include "game/enemies/BanTen.h"
#include "engine/core/Object.h"
#include "game/play/LevelHooks.h"

namespace game {

void BanTen::describe(engine::ClassBuilder<BanTen>& b) {
    b.field("muiTen", &BanTen::muiTen).inherit<Watcher>().field("mauFi", &BanTen::mauFi).operation("Hit", &BanTen::Hit);
}

void BanTen::start() {
    Watcher::start();
    if (PlayerScript) player = &PlayerScript->ninjaObject().transform();
}

void BanTen::shotLands(const engine::RaycastHit&, engine::Object& ninja) { ninja.sendMessage("NinjaDies"); }

}  // namespace game
