#pragma once
#include <string>

namespace engine {
class Behaviour;
class Store;
}  // namespace engine

namespace game {

// What the menu's panels share: the saved balances and whether the keyboard
// or a controller may work a panel now.
class MenuKeys {
public:
    // Reads an int key, writing 0 and committing first when it is missing.
    static int readOrCreate(engine::Store& store, const std::string& key);
    // The keyboard or a controller is in use and the menu panel holding this
    // behaviour is the one on top (or the scene has no menu stack).
    static bool keysReach(const engine::Behaviour& panel);
};

}  // namespace game
