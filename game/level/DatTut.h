#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec3.hpp>

namespace game {

// Sinking ground: a while after the ninja first lands on it, it sinks to
// `EndPos` and stays there.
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
    void moveToward(glm::vec3 goal);
};

}  // namespace game
