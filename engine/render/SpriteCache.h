#pragma once
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include <string>
#include <unordered_map>

namespace engine {

// Sprite assets by name, loaded once. Reading a sprite needs no window: only
// its size and pivot are read here (from the SVG's width/height or the PNG's
// size, and assets/sprites/sprites.json). A missing or broken file gives a
// placeholder sprite and one log line naming it; the game runs on.
class SpriteCache : public EngineService {
public:
    explicit SpriteCache(Engine& engine);
    Sprite get(const std::string& name);

private:
    Engine& engine_;
    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace engine
