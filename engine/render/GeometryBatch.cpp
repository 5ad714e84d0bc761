#include "engine/render/GeometryBatch.h"
#include "engine/render/TextureCache.h"
#include <algorithm>

namespace engine {

SDL_Color toSdlColor(const Color& c) {
    auto byte = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void GeometryBatch::use(SDL_Texture* texture) {
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
}

void GeometryBatch::triangles(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices,
                              float pixelsPerUnit) {
    use(textures_.get(sprite, pixelsPerUnit));
    const int base = int(vertices_.size());
    for (const PaintVertex& v : vertices)
        vertices_.push_back({{v.position.x, v.position.y}, toSdlColor(v.color), {v.uv.x, v.uv.y}});
    for (int i : indices) indices_.push_back(base + i);
}

void GeometryBatch::quad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    use(texture);
    const int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
        ++calls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
