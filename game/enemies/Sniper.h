#pragma once
#include "game/enemies/Watcher.h"

namespace game {

// The marksman: a flash at the muzzle, and a shot that kills the ninja on its
// line unless it is dashing, shielded or already dying (the blood shows either
// way). Any shuriken, dash or blast kills it; no kill is reported for it.
class Sniper : public Watcher {
public:
    engine::Transform* GunHead = nullptr;

    static void describe(engine::ClassBuilder<Sniper>& b);
    void Hit(glm::vec2 p) { die(p); }
    void Hit2(glm::vec2 p) { die(p); }
    void DashOver() { die({}); }
    void Exp() { die({}); }

protected:
    void muzzle() override;
    void shotLands(const engine::RaycastHit& hit, engine::Object& ninja) override;
};

}  // namespace game
