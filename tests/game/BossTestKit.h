#pragma once
// An arena for the serpent: flat ground with its top at height 0, a stand-in
// ninja and level controller that count what the boss asks of them, and the
// boss made from its real template.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/data/Loader.h"
#include "engine/store/Store.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/OrochiBoss.h"
#include "game/bosses/OrochiSoul.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

namespace boss_test {

class StandInNinja : public engine::Behaviour, public game::NinjaHooks {
public:
    int xien = 0, chay = 0, muoiDot = 0, kills = 0;
    engine::Object& ninjaObject() override { return object(); }
    void NinjaBiXien() override { xien += killable(); }
    void NinjaBiBan() override {}
    void NinjaBiChay() override { chay += killable(); }
    void NinjaBiMuoiDot() override { muoiDot += killable(); }
    void NinjaBiDinhDoc() override {}
    void NinjaBiSetGiat() override {}
    void NinjaBiTrapDam() override {}
    void NinjaDies() override {}
    void Exp() override { NinjaBiChay(); }
    void TrapHold(float) override {}
    void NinjaKilledEnemy(glm::vec2) override { ++kills; }
    void NinjaKilledEnemyNoRw(glm::vec2) override { ++kills; }
    void CritEnemy() override {}
    void NinjaDiesKillZone() override {}
    void AnTien(glm::vec2) override {}
    void AnTienTo(glm::vec2) override {}
    void AnMau(glm::vec2) override {}
    void AnDM(glm::vec2) override {}
    void AnScroll(glm::vec2) override {}
    void AnBV() override {}
    void EnterCheckPoint(glm::vec3) override {}
    void iReborn() override {}
    void takeHeldDirections() override {}
    static void describe(engine::ClassBuilder<StandInNinja>& b) { b.operation("Exp", &StandInNinja::Exp); }

private:
    bool killable() {
        if (isDieing || BVed || dashing) return false;
        isDieing = true;
        return true;
    }
};

class StandInLevel : public engine::Behaviour, public game::LevelPlayHooks {
public:
    int removed = 0, given = 0, defeated = 0;
    void CritHUD(glm::vec3) override {}
    void EnemyDeath() override {}
    void EnemyXienKK() override {}
    void EnemyXienKG() override {}
    void EnemyChem() override {}
    void EnemyChemK() override {}
    void EnemiesGoBack1() override {}
    void SetGiat(glm::vec3) override {}
    void playerDinhBayGau() override {}
    void playerDinhBayLong() override {}
    void RemoveControl() override { ++removed; }
    void GetControl() override { ++given; }
    void BossDefeated() override { ++defeated; }
};

class Arena {
public:
    testing_support::TestWorld world;
    StandInNinja* ninja = nullptr;
    StandInLevel* level = nullptr;
    game::OrochiBoss* boss = nullptr;
    game::OrochiSoul* soul = nullptr;

    explicit Arena(std::uint64_t seed = 1) : world(seed) {
        engine::classRegistry().add<StandInNinja>("BossTestNinja");  // answers the blast's "Exp"
        engine::Object& ground = world.make("Ground");
        ground.setLayer(9);
        ground.setTag("Wall");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider2D>().setSize({400, 1});

        engine::Object& n = world.make("Ninja");
        n.setTag("Player");
        n.setLayer(8);
        n.addComponent<engine::Rigidbody2D>().setBodyType(engine::BodyType::Kinematic);
        auto& box = n.addComponent<engine::BoxCollider2D>();
        box.setSize({0.6f, 1.5f});
        box.setOffset({0, 0.75f});
        ninja = &n.addComponent<StandInNinja>();
        place({-60, 0});

        level = &world.make("Level").addComponent<StandInLevel>();
        engine::Object& fx = world.make("Effects");
        fx.setTag("Effect");
        auto& effects = fx.addComponent<game::EffectController>();
        effects.MauFiteu = &world.make("Blood").addComponent<engine::ParticleEmitter>();
        effects.TiaLua = &world.make("Sparks").addComponent<engine::ParticleEmitter>();
        effects.MauXanh = &world.make("GreenBlood").addComponent<engine::ParticleEmitter>();

        engine::Object* o = world.scene().instantiate(world.engine().loader().loadTemplate("Orochi"), {0, 0, 0});
        EXPECT_NE(o, nullptr);
        boss = o->getComponent<game::OrochiBoss>();
        boss->PlayerScript = ninja;
        boss->mainEvent = level;
        soul = boss->soul;
        soul->PlayerScript = ninja;
        soul->mainEvent = level;
        world.step();
    }

    void place(glm::vec2 at) { ninja->object().transform().setPosition({at, 0.0f}); }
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
