#pragma once
// An arena for the serpent: the fight tests' ground, stand-in ninja and level
// controller, and the boss made from its real template.
#include "FightTestKit.h"
#include "engine/store/Store.h"
#include "game/bosses/OrochiBoss.h"
#include "game/bosses/OrochiSoul.h"

namespace boss_test {

class Arena : public fight_test::Ground {
public:
    game::OrochiBoss* boss = nullptr;
    game::OrochiSoul* soul = nullptr;

    explicit Arena(std::uint64_t seed = 1) : Ground(seed, fight_test::NinjaBody{}, {-60, 0}) {
        addEffects().MauXanh = &world.make("GreenBlood").addComponent<engine::ParticleEmitter>();

        engine::Object* o = spawn("Orochi", {0, 0});
        boss = o->getComponent<game::OrochiBoss>();
        boss->PlayerScript = ninja;
        boss->mainEvent = level;
        soul = boss->soul;
        soul->PlayerScript = ninja;
        soul->mainEvent = level;
        world.step();
    }

    float bossX() const { return boss->transform().position().x; }
    // The fight under way without the dialogue, the spirit out of the way.
    void fight() {
        world.engine().store().setInt("S1", 1);
        boss->Active();
        world.run(1.1f);
        EXPECT_FALSE(boss->EnemyDead);
        world.run(1.5f);  // the summon animation
    }
};

}  // namespace boss_test
