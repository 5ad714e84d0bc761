/*
 * Answers questions about level names from the level list, keeping just the levels marked as in
 * play order. The other lookups check a name against all() first and give 0 or an empty string for
 * an unknown one.
 */
#include "game/meta/LevelNames.h"
#include "game/level/LevelList.h"
#include <algorithm>

namespace game {

const std::vector<std::string>& LevelNames::worlds() {
    static const std::vector<std::string> names{"Truc", "Rung", "Nui", "Boss"};
    return names;
}

// A world's levels are the level list's names of that prefix and a number.
int LevelNames::levelsIn(const std::string& world) {
    const auto& w = worlds();
    if (std::find(w.begin(), w.end(), world) == w.end()) return 0;
    // Counting stops at the first gap: Truc1, Truc2 and Truc4 would give 2.
    int count = 0;
    while (std::find(all().begin(), all().end(), name(world, count + 1)) != all().end()) ++count;
    return count;
}

const std::vector<std::string>& LevelNames::all() {
    // Built on first use and kept, so a later change to the level list would not show here.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const LevelList::Level& level : LevelList::game().levels())
            if (level.inPlayOrder) out.push_back(level.name);
        return out;
    }();
    return names;
}

std::string LevelNames::next(const std::string& level) {
    if (std::find(all().begin(), all().end(), level) == all().end()) return "";
    // The check above guarantees that find() has an entry to return, since the names in all() come
    // from this same list.
    return LevelList::game().find(level)->nextLevel;
}

std::string LevelNames::worldOf(const std::string& level) {
    if (std::find(all().begin(), all().end(), level) == all().end()) return "";
    for (const std::string& world : worlds())
        if (level.starts_with(world)) return world;
    return "";
}

}  // namespace game
