/*
 * Makes sprites from run-time pixels and from names in data, the latter through the engine's
 * SpriteCache.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include <SDL.h>

namespace engine {

const std::string& Sprite::name() const {
    static const std::string none;
    return asset_ ? asset_->name : none;
}

Sprite Sprite::fromPixels(std::string name, std::shared_ptr<SDL_Surface> pixels, float pixelsPerUnit, glm::vec2 pivot) {
    auto asset = std::make_shared<SpriteAsset>();
    asset->name = std::move(name);
    asset->pivot = pivot;
    // Must precede the move of pixels below. 200x50 pixels at 100 per unit give 2x0.5 units;
    // without pixels or a positive density the size stays 1x1.
    if (pixels && pixelsPerUnit > 0.0f) asset->size = glm::vec2(pixels->w, pixels->h) / pixelsPerUnit;
    asset->pixels = std::move(pixels);
    return Sprite(std::move(asset));
}

void FieldCodec<Sprite>::read(Sprite& out, const nlohmann::json& j, FieldReader& r) {
    // Cleared first, so null or an empty name leaves an empty sprite.
    out = {};
    if (j.is_null()) return;
    if (!j.is_string()) r.fail("expected a sprite name, found " + j.dump());
    const std::string name = j.get<std::string>();
    if (name.empty()) return;
    out = r.engine().service<SpriteCache>().get(name);
}

}  // namespace engine
