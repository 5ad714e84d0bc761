#pragma once
#include "game/enemies/Explosive.h"

namespace game {

// A timed bomb: its fuse hisses from the moment it appears, it bounces and
// rolls where it was thrown, and after `timeExplor` seconds it blows up.
class Boom : public Explosive {
public:
    float timeExplor = 2.0f;

    Boom() { ExplorRadius = 2.5f; }
    static void describe(engine::ClassBuilder<Boom>& b);
    void start() override;
};

}  // namespace game
