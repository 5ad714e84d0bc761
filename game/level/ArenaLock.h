#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include <vector>

namespace game {

// Holds an arena shut while its fight lasts. Woken by "Active" (a wake-up
// area listing it), it shows `walls`; from then on it looks every 0.5 s for
// colliders on `layer` within `radius` of itself, and after two clear looks in
// a row (so a boss bursting into its brood is never mistaken for the end) it
// hides `walls` again and shows `opens`, the way on.
class ArenaLock : public engine::Behaviour {
public:
    std::vector<engine::Transform*> walls;
    std::vector<engine::Transform*> opens;
    float radius = 14.0f;
    engine::LayerMask layer = engine::LayerMask::of(11);
    bool active = false;
    bool done = false;

    static constexpr float kLookInterval = 0.5f;
    static constexpr int kClearLooks = 2;

    static void describe(engine::ClassBuilder<ArenaLock>& b);
    void Active();
    void Look();

private:
    static void show(const std::vector<engine::Transform*>& objects, bool shown);
    int clearLooks_ = 0;
};

}  // namespace game
