#pragma once
#include <string>
#include <vector>

namespace game {

// The game's level names. A level name is a world prefix and a level number
// ("Truc1" ... "Truc15", "Rung1" ..., "Nui1" ..., "Boss1"); it is at once the
// level's unlock key, its scene name and its level button's name. The levels
// themselves, and so how many each world has, are those of the level list
// (assets/config/levels.json).
class LevelNames {
public:
    // World prefixes in play order: bamboo grove, forest, mountain, the serpent's lair.
    static const std::vector<std::string>& worlds();
    // Levels in a world, as the level list has them (0 for an unknown prefix).
    static int levelsIn(const std::string& world);
    // All 46 level names in play order.
    static const std::vector<std::string>& all();

    static std::string name(const std::string& world, int number) { return world + std::to_string(number); }
    // The key of the best scroll count of a level ("Truc3Scroll").
    static std::string scrollKey(const std::string& level) { return level + "Scroll"; }
    // The level's next level as the level list sets it (after the last level, the
    // ending story "cotend"). Empty for a name that is not a level.
    static std::string next(const std::string& level);
    // The world prefix of a level name, empty when it is not one.
    static std::string worldOf(const std::string& level);

    static constexpr const char* kFirstLevel = "Truc1";
    static constexpr const char* kEndingScene = "cotend";
};

}  // namespace game
