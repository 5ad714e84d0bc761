// The game tests' runner: the engine's and the game's classes are listed once,
// before any test builds a world, as the game itself does at start-up.
#include "engine/EngineClasses.h"
#include "engine/core/Reflection.h"
#include "game/GameClasses.h"
#include <gtest/gtest.h>
#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    // Before InitGoogleTest: test lists made from the game's data (every scene) need the classes.
    try {
        engine::registerEngineClasses(engine::classRegistry());
        game::registerGameClasses(engine::classRegistry());
    } catch (const std::logic_error& e) {
        std::cerr << "game tests: " << e.what() << "\n";
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
