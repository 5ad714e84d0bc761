#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The follower the ninja is parented under while it stands on or grips
// something: it copies that thing's position every frame, so the ninja rides
// along with moving platforms and walls.
class NinjaPlatformRoot : public engine::Behaviour {
public:
    engine::Ref<engine::Object> RootedTo;

    static void describe(engine::ClassBuilder<NinjaPlatformRoot>& b) { b.field("RootedTo", &NinjaPlatformRoot::RootedTo); }
    void update() override;
};

}  // namespace game
