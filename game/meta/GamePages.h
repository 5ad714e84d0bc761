#pragma once
#include <string>

namespace game {

// The game's web pages, from assets/config/pages.json:
//   {"store": "https://...", "privacy": "https://..."}
struct GamePages {
    std::string store;    // the game's page in the store (the rate buttons)
    std::string privacy;  // the privacy policy

    // Reads the file; throws engine::DataError naming the file and the field.
    static GamePages load(const std::string& asset = kAsset);
    static GamePages parse(const std::string& text, const std::string& source);
    static constexpr const char* kAsset = "config/pages.json";
};

}  // namespace game
