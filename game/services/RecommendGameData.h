#pragma once
#include <string>

namespace game {

// One game the cross-promotion panel may show; the names are the JSON members too.
struct RecommendGameData {
    std::string iconUrl;
    std::string gameUrl;
    std::string packName;
    int WeightValue = 0;
};

}  // namespace game
