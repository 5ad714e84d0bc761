#pragma once
// A small yard for the soldiers: flat ground, a stand-in ninja and level
// controller that count what the soldiers ask of them, and soldiers made from
// their real templates.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Loader.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

namespace soldier_test {

class StandInNinja : public engine::Behaviour, public game::NinjaHooks {
public:
    int xien = 0, ban = 0, kills = 0, killsNoReward = 0;
    engine::Object& ninjaObject() override { return object(); }
    void NinjaBiXien() override { xien += killable(); }
    void NinjaBiBan() override { ban += killable(); }
    void NinjaBiChay() override {}
    void NinjaBiMuoiDot() override {}
    void NinjaBiDinhDoc() override {}
    void NinjaBiSetGiat() override {}
    void NinjaBiTrapDam() override {}
    void NinjaDies() override {}
    void Exp() override {}
    void TrapHold(float) override {}
    void NinjaKilledEnemy(glm::vec2) override { ++kills; }
    void NinjaKilledEnemyNoRw(glm::vec2) override { ++killsNoReward; }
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

private:
    bool killable() {
        if (isDieing || BVed || dashing) return false;
        isDieing = true;
        return true;
    }
};

class StandInLevel : public engine::Behaviour, public game::LevelPlayHooks {
public:
    int critHud = 0, chem = 0, chemK = 0, xienKK = 0, xienKG = 0, goBack = 0;
    void CritHUD(glm::vec3) override { ++critHud; }
    void EnemyDeath() override {}
    void EnemyXienKK() override { ++xienKK; }
    void EnemyXienKG() override { ++xienKG; }
    void EnemyChem() override { ++chem; }
    void EnemyChemK() override { ++chemK; }
    void EnemiesGoBack1() override { ++goBack; }
    void SetGiat(glm::vec3) override {}
    void playerDinhBayGau() override {}
    void playerDinhBayLong() override {}
    void RemoveControl() override {}
    void GetControl() override {}
    void BossDefeated() override {}
};

class Yard {
public:
    testing_support::TestWorld world;
    StandInNinja* ninja = nullptr;
    StandInLevel* level = nullptr;
    engine::ParticleEmitter* blood = nullptr;
    engine::ParticleEmitter* sparks = nullptr;

    explicit Yard(std::uint64_t seed = 1, int crit = 6) : world(seed) {
        engine::Object& ground = world.make("Ground");
        ground.setLayer(9);
        ground.setTag("Wall");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider2D>().setSize({400, 1});

        engine::Object& n = world.make("Ninja");
        n.setTag("Player");
        n.setLayer(8);
        auto& body = n.addComponent<engine::Rigidbody2D>();
        body.setBodyType(engine::BodyType::Kinematic);
        // Tall, so a ninja high up still stands in the soldiers' line of sight.
        auto& box = n.addComponent<engine::BoxCollider2D>();
        box.setSize({0.6f, 40.0f});
        box.setOffset({0, -19.0f});
        ninja = &n.addComponent<StandInNinja>();
        place({-100, 1});

        engine::Object& l = world.make("Level");
        level = &l.addComponent<StandInLevel>();
        level->crit = crit;

        engine::Object& fx = world.make("Effects");
        fx.setTag("Effect");
        auto& effects = fx.addComponent<game::EffectController>();
        blood = &world.make("Blood").addComponent<engine::ParticleEmitter>();
        sparks = &world.make("Sparks").addComponent<engine::ParticleEmitter>();
        effects.MauFiteu = blood;
        effects.TiaLua = sparks;
        world.step();
    }

    void place(glm::vec2 at) { ninja->object().transform().setPosition({at, 0.0f}); }

    template <class T>
    T& soldier(const std::string& templateName, glm::vec2 at) {
        engine::Object* o = world.scene().instantiate(world.engine().loader().loadTemplate(templateName), {at, 0.0f});
        EXPECT_NE(o, nullptr);
        T* s = o->getComponent<T>();
        EXPECT_NE(s, nullptr);
        s->PlayerScript = ninja;
        s->mainEvent = level;
        return *s;
    }
};

}  // namespace soldier_test
