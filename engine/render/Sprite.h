#pragma once
#include "engine/data/Codecs.h"
#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// What the engine knows of one sprite asset (assets/sprites/<name>.svg or .png):
// its size in world units (100 SVG px = 1 unit) and its pivot as fractions of
// that size from the bottom-left corner. The pixels are rasterised by the
// renderer when first drawn, at the size the screen needs.
struct SpriteAsset {
    std::string name;
    std::string file;     // full path, empty for the placeholder
    glm::vec2 size{1.0f};
    glm::vec2 pivot{0.5f};
    // How finely it is rasterised relative to the size it is drawn at (soft
    // backgrounds look the same at half the pixels).
    float detail = 1.0f;
    bool missing = false;  // drawn as a placeholder
    // Pixels made at run time (text, decoded images) instead of a file; the
    // renderer uploads them once and draws them at any size.
    std::shared_ptr<SDL_Surface> pixels;
};

// A cheap shared handle to a sprite asset; empty draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteAsset> asset) : asset_(std::move(asset)) {}
    explicit operator bool() const { return asset_ != nullptr; }
    const SpriteAsset* operator->() const { return asset_.get(); }
    const SpriteAsset& asset() const { return *asset_; }
    const std::string& name() const;
    bool operator==(const Sprite& other) const { return asset_ == other.asset_; }
    // The shared asset, for caches that must notice when nothing uses it any more.
    const std::shared_ptr<const SpriteAsset>& shared() const { return asset_; }

    // A sprite of pixels made at run time, `pixelsPerUnit` of them to a world
    // unit, the pivot as fractions from the bottom-left corner.
    static Sprite fromPixels(std::string name, std::shared_ptr<SDL_Surface> pixels, float pixelsPerUnit = 100.0f,
                             glm::vec2 pivot = glm::vec2(0.5f));

private:
    std::shared_ptr<const SpriteAsset> asset_;
};

// Sprites in data are their names; the sprite cache looks them up.
template <>
struct FieldCodec<Sprite> {
    static const char* typeName() { return "sprite"; }
    static void read(Sprite& out, const nlohmann::json& j, FieldReader& r);
};

}  // namespace engine
