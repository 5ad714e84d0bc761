#pragma once
// A small yard for the soldiers: the fight tests' ground, stand-in ninja and
// level controller, and soldiers made from their real templates.
#include "FightTestKit.h"
#include "engine/anim/Animator.h"

namespace soldier_test {

// Tall, so a ninja high up still stands in the soldiers' line of sight.
inline constexpr fight_test::NinjaBody kTallNinja{{0.6f, 40.0f}, {0, -19.0f}};

class Yard : public fight_test::Ground {
public:
    explicit Yard(std::uint64_t seed = 1, int crit = 6) : Ground(seed, kTallNinja, {-100, 1}) {
        level->crit = crit;
        addEffects();
        world.step();
    }

    template <class T>
    T& soldier(const std::string& templateName, glm::vec2 at) {
        T* s = spawn(templateName, at)->getComponent<T>();
        EXPECT_NE(s, nullptr);
        s->PlayerScript = ninja;
        s->mainEvent = level;
        return *s;
    }
};

}  // namespace soldier_test
