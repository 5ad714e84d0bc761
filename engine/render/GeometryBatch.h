#pragma once
#include "engine/render/Painter.h"
#include <SDL.h>
#include <vector>

namespace engine {

class TextureCache;

// Collects triangles and sends each run that shares a texture to SDL in one
// SDL_RenderGeometry call.
class GeometryBatch : public Painter {
public:
    GeometryBatch(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

    void setScreenSize(glm::vec2 size) { screenSize_ = size; }
    glm::vec2 screenSize() const override { return screenSize_; }
    void triangles(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices,
                   float pixelsPerUnit) override;
    // A quad already in SDL's vertex form (the world pass builds these directly).
    void quad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    // Sends what is pending.
    void flush();

    // Draw calls sent since the last reset.
    int calls() const { return calls_; }
    void resetCalls() { calls_ = 0; }
    TextureCache& textures() { return textures_; }

private:
    void use(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    glm::vec2 screenSize_{0.0f};
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int calls_ = 0;
};

// A colour in SDL's bytes, clamped.
SDL_Color toSdlColor(const Color& c);

}  // namespace engine
