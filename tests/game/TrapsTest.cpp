#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "game/GameScenes.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using game::NinjaMovementScript;

namespace {

// Traps placed into the sandbox level from their templates, with the real ninja.
class TrapsTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    NinjaMovementScript* ninja = nullptr;
    game::MainEventsLog* level = nullptr;

    void SetUp() override {
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Dojo")) << world.engine().scenes().lastError();
        ninja = world.scene().findComponent<NinjaMovementScript>();
        level = world.scene().findComponent<game::MainEventsLog>();
        world.run(2.0f);
    }
    Object& place(const std::string& templ, glm::vec2 at) {
        Object* o = world.scene().instantiate(world.engine().loader().loadTemplate(templ), {at, 0});
        EXPECT_NE(o, nullptr) << templ;
        return *o;
    }
    void moveNinja(glm::vec2 to) {
        ninja->transform().setParent(nullptr);
        ninja->transform().setPosition({to, 0});
    }
};

TEST_F(TrapsTest, EveryTemplateLoads) {
    for (const char* name : {"SpringSpikes", "DropTrap", "BladeSaw", "FlameJetTwin", "FlameTongue", "FlameJet",
                             "LightningBeam", "StormCloud", "BearTrap", "Cage", "PoisonPillar", "PoisonSpout",
                             "SinkingGround", "Hatch", "ShieldCharmDrop", "SoulDrop", "ShurikenItemDrop", "CucMau",
                             "SoulProp"}) {
        SCOPED_TRACE(name);
        place(name, {100, 10});
        world.step(30);
    }
}

}  // namespace
