#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// What the grenade and the bomb share: the blast. `Explor` sends "Exp" to the
// object of every collider in the circle of `ExplorRadius`, once per collider
// (the receivers guard themselves), sets off the explosion effect and removes
// the explosive, and with it any blast still scheduled. Explosives answer no
// "Exp" themselves, so overlapping blasts never set one another off.
class Explosive : public engine::Behaviour {
public:
    float ExplorRadius = 3.0f;

    static void describe(engine::ClassBuilder<Explosive>& b);
    void Explor();

    // Whether this explosive has gone off (it is then being removed).
    bool exploded() const { return exploded_; }

private:
    bool exploded_ = false;
};

}  // namespace game
