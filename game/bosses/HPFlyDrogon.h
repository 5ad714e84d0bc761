#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/Template.h"

namespace engine {
class Transform;
}

namespace game {

// A dragon that crosses the level carrying a health drop, hidden until its
// trigger lets it in. The first shuriken or dash that reaches it makes it let go
// of the drop and climb away out of reach; the ninja leaving it 25 units behind
// sends it off for good.
class HPFlyDrogon : public engine::Behaviour {
public:
    float flySpeed = 4.0f;
    engine::Template CucMau;            // the health drop
    engine::Transform* Pos = nullptr;   // where the drop falls from
    engine::Transform* Chin = nullptr;  // the drop it carries, as drawn
    engine::Transform* player = nullptr;
    bool flyUp = false;

    static constexpr float kLeftBehind = 25.0f;

    static void describe(engine::ClassBuilder<HPFlyDrogon>& b);
    void awake() override;
    void update() override;

    void Hit();
    void Hit2();
    void DashOver();

private:
    void letGo();
};

}  // namespace game
