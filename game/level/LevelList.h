#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
struct ClassInfo;
}

namespace game {

// The game's levels and each level's values, from assets/config/levels.json,
// the one place they are set: the play-order levels ("Truc1" ... "Boss1"), the
// practice levels outside it (the Dojo), and for each the world whose art it
// wears and the level controller's values. A level's map holds only its
// layout; a level without a map yet plays the stand-in map under its own name
// and values.
class LevelList {
public:
    struct Level {
        std::string name;
        std::string world;       // the art of its backgrounds and terrain
        std::string nextLevel;
        nlohmann::json values;   // the level controller's fields, by name
        bool inPlayOrder = true;
    };

    static constexpr const char* kFile = "config/levels.json";
    // Where a level's own map is.
    static std::string mapOf(const std::string& level) { return "levels/" + level + ".tmj"; }

    // The game's list, read once; throws DataError naming the file, the level
    // and the value when it is missing or wrong.
    static const LevelList& game();
    static LevelList parse(const nlohmann::json& document, const std::string& file);

    // Play-order levels, then practice levels.
    const std::vector<Level>& levels() const { return levels_; }
    const Level* find(const std::string& name) const;
    const std::string& standInMap() const { return standInMap_; }

    // Refuses a level whose values name no field of the controller class or
    // leave out one it requires (the level name gives `currentLevel`).
    void checkValues(const engine::ClassInfo& controller) const;

private:
    std::string file_;
    std::string standInMap_;
    std::vector<Level> levels_;
};

}  // namespace game
