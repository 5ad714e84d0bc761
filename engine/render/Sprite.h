#pragma once
#include "engine/data/Codecs.h"
#include <glm/vec2.hpp>
#include <memory>
#include <string>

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
    bool missing = false;  // drawn as a placeholder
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
