/*
 * Keeps a weather band around the ninja by moving it whole widths. With the ninja at 100, a band
 * at 53 goes to 143 and one at 145 goes to 55.
 */
#include "game/level/WeatherLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void WeatherLoop::describe(engine::ClassBuilder<WeatherLoop>& b) { b.field("player", &WeatherLoop::player); }

void WeatherLoop::start() { player = scene().findWithTag("Player"); }

void WeatherLoop::update() {
    if (!player) return;
    const float ninjaX = player->transform().position().x;
    glm::vec3 p = transform().position();
    if (p.x < ninjaX - kBehind) p.x += kWidth;
    // The two limits add up to kWidth, so a band just moved ahead cannot pass this test and jump
    // straight back.
    if (p.x > ninjaX + kAhead) p.x -= kWidth;
    transform().setPosition(p);
}

}  // namespace game
