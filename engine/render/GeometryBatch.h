#pragma once
#include "engine/render/Painter.h"
#include <SDL.h>
#include <vector>

namespace engine {

class TextureCache;

// Collects triangles and sends each run that shares a texture to SDL in one
// SDL_RenderGeometry call. Every shape is first cut to the clip rectangle (the
// view), with its texture coordinates and tints cut to match: SDL's software
// renderer cannot take triangles reaching far past the target's edges, and no
// renderer has to touch what lies outside the view. On the software renderer,
// whose geometry path also fails on some scaled rectangles, upright
// rectangles go through SDL_RenderCopyExF instead. The batch also counts the
// pixels it covers.
class GeometryBatch : public Painter {
public:
    GeometryBatch(SDL_Renderer* renderer, TextureCache& textures);

    void setScreenSize(glm::vec2 size);
    glm::vec2 screenSize() const override { return screenSize_; }
    // What shapes are cut to, in screen pixels (the whole screen by default).
    void setClip(glm::vec2 lo, glm::vec2 hi) { clipLo_ = lo, clipHi_ = hi; }
    void triangles(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices,
                   float pixelsPerUnit) override;
    // A quad already in SDL's vertex form (the world pass builds these directly).
    void quad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    // Sends what is pending.
    void flush();

    // Draw calls sent and pixels covered since the last reset.
    int calls() const { return calls_; }
    double pixels() const { return pixels_; }
    void resetCalls() { calls_ = 0, pixels_ = 0.0; }
    TextureCache& textures() { return textures_; }

    // Cuts a convex polygon to the rectangle lo..hi, in place; what is left of
    // it (possibly nothing) keeps its winding.
    static void clipPolygon(std::vector<SDL_Vertex>& polygon, glm::vec2 lo, glm::vec2 hi);

private:
    void use(SDL_Texture* texture);
    // Clips and queues one convex polygon as a triangle fan.
    void polygon(const SDL_Vertex* corners, int count);
    // Draws a quad (corners: bottom-left, bottom-right, top-right, top-left of
    // the image) as one copy when it is an upright rectangle of one tint.
    bool copyRectangle(const SDL_Vertex (&corners)[4]);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    glm::vec2 screenSize_{0.0f};
    glm::vec2 clipLo_{0.0f}, clipHi_{0.0f};
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> scratch_;
    int calls_ = 0;
    double pixels_ = 0.0;
    bool copyRectangles_ = false;
};

// A colour in SDL's bytes, clamped.
SDL_Color toSdlColor(const Color& c);

}  // namespace engine
