#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec3.hpp>

namespace game {

class NinjaHooks;

// Sinking ground: a while after the ninja first lands on it, it sinks to
// `EndPos` and stays there while the ninja lives. When the ninja comes back to
// life at its checkpoint the ground rises again, so a death on a half-sunk
// chain never leaves a gap that cannot be crossed.
class DatTut : public engine::Behaviour {
public:
    float speed = 2.0f;       // units per second
    float TimeToFall = 0.6f;  // seconds from the touch to the sinking
    bool tg = false;          // touched
    bool falling = false;
    bool uping = false;
    engine::Transform* EndPos = nullptr;  // where it sinks to
    glm::vec3 startPos{0.0f};

    static void describe(engine::ClassBuilder<DatTut>& b);
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void FallDown();
    void Up();

private:
    NinjaHooks* ninja_ = nullptr;
    bool ninjaWasDown_ = false;

    bool ninjaCameBack();
    void riseAgain();
    void moveToward(glm::vec3 goal);
};

}  // namespace game
