#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Marks the object the camera follows.
class CameraTarget : public engine::Behaviour {
public:
    static void describe(engine::ClassBuilder<CameraTarget>&) {}
};

}  // namespace game
