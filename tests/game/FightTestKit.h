#pragma once
// What every fight test stands on: flat ground with its top at height 0, a
// stand-in ninja and level controller that count what the enemies and bosses
// ask of them, and the effects object their blood and sparks go to.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/data/Loader.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/play/EffectController.h"
#include "game/play/LevelHooks.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

namespace fight_test {

// Counts each kind of death it is dealt and each kill reported to it; like the
// real ninja, it dies once, and not while shielded or dashing.
class StandInNinja : public engine::Behaviour, public game::NinjaHooks {
public:
    int xien = 0, ban = 0, chay = 0, muoiDot = 0, kills = 0, killsNoReward = 0;
    engine::Object& ninjaObject() override { return object(); }
    void NinjaBiXien() override { xien += killable(); }
    void NinjaBiBan() override { ban += killable(); }
    void NinjaBiChay() override { chay += killable(); }
    void NinjaBiMuoiDot() override { muoiDot += killable(); }
    void NinjaBiDinhDoc() override {}
    void NinjaBiSetGiat() override {}
    void NinjaBiTrapDam() override {}
    void NinjaDies() override {}
    void Exp() override { NinjaBiChay(); }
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
    // A blast reaches it by the message "Exp", as it reaches the real ninja.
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
    int critHud = 0, chem = 0, chemK = 0, xienKK = 0, xienKG = 0, goBack = 0;
    int removed = 0, given = 0, defeated = 0;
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
    void RemoveControl() override { ++removed; }
    void GetControl() override { ++given; }
    void BossDefeated() override { ++defeated; }
};

// The stand-in ninja's body: a box on a rigid body, placed above its feet by `offset`.
struct NinjaBody {
    glm::vec2 size{0.6f, 1.5f};
    glm::vec2 offset{0.0f, 0.75f};
    engine::BodyType type = engine::BodyType::Kinematic;
    bool freezeRotation = false;
};

// 400 units of ground, the stand-in ninja at `at` on it and the level controller.
class Ground {
public:
    testing_support::TestWorld world;
    StandInNinja* ninja = nullptr;
    StandInLevel* level = nullptr;
    engine::Rigidbody2D* ninjaBody = nullptr;
    engine::ParticleEmitter* blood = nullptr;
    engine::ParticleEmitter* sparks = nullptr;

    Ground(std::uint64_t seed, const NinjaBody& shape, glm::vec2 at) : world(seed) {
        engine::classRegistry().add<StandInNinja>("StandInNinja");
        engine::Object& ground = world.make("Ground");
        ground.setLayer(9);
        ground.setTag("Wall");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider2D>().setSize({400, 1});

        engine::Object& n = world.make("Ninja");
        n.setTag("Player");
        n.setLayer(8);
        ninjaBody = &n.addComponent<engine::Rigidbody2D>();
        ninjaBody->setBodyType(shape.type);
        if (shape.freezeRotation) ninjaBody->setFreezeRotation(true);
        auto& box = n.addComponent<engine::BoxCollider2D>();
        box.setSize(shape.size);
        box.setOffset(shape.offset);
        ninja = &n.addComponent<StandInNinja>();
        place(at);

        level = &world.make("Level").addComponent<StandInLevel>();
    }

    void place(glm::vec2 at) { ninja->object().transform().setPosition({at, 0.0f}); }

    // The scene's effects object (tag "Effect") with its blood and sparks.
    game::EffectController& addEffects() {
        engine::Object& fx = world.make("Effects");
        fx.setTag("Effect");
        auto& effects = fx.addComponent<game::EffectController>();
        blood = &world.make("Blood").addComponent<engine::ParticleEmitter>();
        sparks = &world.make("Sparks").addComponent<engine::ParticleEmitter>();
        effects.MauFiteu = blood;
        effects.TiaLua = sparks;
        return effects;
    }

    engine::Object* spawn(const std::string& templateName, glm::vec2 at) {
        engine::Object* o = world.scene().instantiate(world.engine().loader().loadTemplate(templateName), {at, 0.0f});
        EXPECT_NE(o, nullptr) << templateName;
        return o;
    }
};

}  // namespace fight_test
