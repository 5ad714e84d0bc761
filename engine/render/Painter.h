#pragma once
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include <array>
#include <glm/vec2.hpp>
#include <span>

namespace engine {

// One corner of a painted triangle: screen pixels (origin top-left, y down),
// image coordinates 0-1 from the image's top-left corner, and a tint.
struct PaintVertex {
    glm::vec2 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color;
};

// What screen layers (the interface) draw through: triangles of sprite images
// in screen pixels. Consecutive triangles of one image go to the GPU together.
class Painter {
public:
    virtual ~Painter() = default;
    virtual glm::vec2 screenSize() const = 0;
    // Triangles of a sprite's image, or plain colour when the sprite is empty.
    // `pixelsPerUnit` is how many screen pixels one world unit of the sprite
    // covers, so a vector image is rasterised at a size that stays sharp.
    virtual void triangles(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices,
                           float pixelsPerUnit) = 0;

    // A whole image stretched over four screen corners, in the order bottom-left,
    // bottom-right, top-right, top-left of the image.
    void quad(const Sprite& sprite, const std::array<glm::vec2, 4>& corners, Color color, float pixelsPerUnit) {
        static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
        const PaintVertex v[4] = {{corners[0], {0, 1}, color},
                                  {corners[1], {1, 1}, color},
                                  {corners[2], {1, 0}, color},
                                  {corners[3], {0, 0}, color}};
        triangles(sprite, v, indices, pixelsPerUnit);
    }
};

}  // namespace engine
