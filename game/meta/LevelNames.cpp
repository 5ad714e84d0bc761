#include "game/meta/LevelNames.h"
#include <algorithm>

namespace game {

const std::vector<std::string>& LevelNames::worlds() {
    static const std::vector<std::string> names{"Truc", "Rung", "Nui", "Boss"};
    return names;
}

int LevelNames::levelsIn(const std::string& world) {
    if (world == "Boss") return 1;
    const auto& w = worlds();
    return std::find(w.begin(), w.end(), world) != w.end() ? 15 : 0;
}

const std::vector<std::string>& LevelNames::all() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const std::string& world : worlds())
            for (int i = 1; i <= levelsIn(world); ++i) out.push_back(name(world, i));
        return out;
    }();
    return names;
}

std::string LevelNames::next(const std::string& level) {
    const auto& names = all();
    auto it = std::find(names.begin(), names.end(), level);
    if (it == names.end()) return "";
    return ++it == names.end() ? kEndingScene : *it;
}

std::string LevelNames::worldOf(const std::string& level) {
    for (const std::string& world : worlds())
        if (level.starts_with(world) && std::find(all().begin(), all().end(), level) != all().end()) return world;
    return "";
}

}  // namespace game
