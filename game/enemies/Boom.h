#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A timed bomb: it bounces and rolls until its fuse ends, then sends "Exp" to
// every collider in its blast circle and is gone.
class Boom : public engine::Behaviour {
public:
    float ExplorRadius = 2.5f;
    float timeExplor = 2.0f;

    static void describe(engine::ClassBuilder<Boom>& b);
    void start() override;
    void Explor();
};

}  // namespace game
