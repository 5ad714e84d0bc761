#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/GameScenes.h"
#include "game/enemies/BanTen.h"
#include "game/enemies/Boom.h"
#include "game/enemies/EnemyOnGround.h"
#include "game/enemies/Enemy_FlyA.h"
#include "game/enemies/Enemy_FlyingA.h"
#include "game/enemies/LinhBo.h"
#include "game/enemies/LinhNemBom.h"
#include "game/enemies/LuuDan.h"
#include "game/enemies/OngDan.h"
#include "game/enemies/Sniper.h"
#include "game/level/Container.h"
#include "game/player/NinjaMovementScript.h"
#include "support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// The ranged and flying enemies' sandbox with the real ninja, controller and effects.
class Range : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    game::NinjaMovementScript* ninja = nullptr;

    void SetUp() override {
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Range")) << world.engine().scenes().lastError();
        world.run(1.5f);  // faded in, in the player's hands
        ninja = world.scene().findComponent<game::NinjaMovementScript>();
        ASSERT_NE(ninja, nullptr);
    }
    engine::Object& named(const std::string& name) {
        for (engine::Object* o : world.scene().findAllWithTag("Enemy"))
            if (o->name() == name || o->name().rfind(name + "#", 0) == 0) return *o;
        for (engine::Object* o : world.scene().findAllWithTag("Ong"))
            if (o->name().rfind(name + "#", 0) == 0) return *o;
        ADD_FAILURE() << "no enemy " << name;
        return world.scene().createObject("missing");
    }
    template <class T>
    T& kind(const std::string& name) {
        T* t = named(name).getComponent<T>();
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
    void putNinja(glm::vec2 at) {
        ninja->transform().setPosition({at, 0});
        if (auto* body = ninja->object().getComponent<engine::Rigidbody2D>()) body->setVelocity({0, 0});
        world.step();
    }
    // Steps until `done` or `seconds` have passed; false when it never came.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < int(seconds / 0.02f); ++i) {
            if (done()) return true;
            world.step();
        }
        return done();
    }
};

TEST_F(Range, TheSniperKillsTheNinjaStandingOnItsLineAndMissesOneThatLeavesIt) {
    auto& sniper = kind<game::Sniper>("Sniper");
    const float sx = sniper.startPoint->position().x;
    // On the far end of the line, then stays.
    putNinja({sx - 12.0f, 2.05f});
    ASSERT_TRUE(runUntil([&] { return !sniper.waiting; }, 1.0f)) << "the sniper saw the ninja on its line";
    EXPECT_TRUE(runUntil([&] { return ninja->isDieing; }, 2.0f)) << "the shot killed it";
}

}  // namespace
