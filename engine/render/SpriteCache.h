#pragma once
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// Sprite assets by name, loaded once. Reading a sprite needs no window: only
// its size and pivot are read here (from the SVG's width/height or the PNG's
// size, and assets/sprites/sprites.json). A missing or broken file gives a
// placeholder sprite and one log line naming it; the game runs on.
//
// A name is the path under assets/sprites without the extension
// ("enemies/archer/bow"); the .svg file is preferred over a .png of that name.
class SpriteCache : public EngineService {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    explicit SpriteCache(Engine& engine);
    Sprite get(const std::string& name);
    // Forgets the sprites nothing holds any more (their textures go with the
    // renderer's next sweep); returns how many. A later get loads them again.
    int releaseUnused();

    // The magenta and black checker that stands in for a missing sprite.
    Sprite placeholder(const std::string& name);

    // Size in px from an SVG's root width/height (or its viewBox); nothing when
    // the text has neither.
    static std::optional<glm::vec2> svgSize(std::string_view svgText);
    // Size in px from a PNG's header; nothing when the bytes are not a PNG.
    static std::optional<glm::vec2> pngSize(std::string_view pngBytes);

private:
    void loadPivots();
    Sprite load(const std::string& name);

    Engine& engine_;
    std::unordered_map<std::string, Sprite> sprites_;
    std::unordered_map<std::string, glm::vec2> pivots_;
    std::unordered_map<std::string, float> details_;
    bool pivotsLoaded_ = false;
};

}  // namespace engine
