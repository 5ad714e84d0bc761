#pragma once
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class GeometryBatch;
class TextureCache;

struct RendererSettings {
    int width = 1280;
    int height = 720;
    std::string title = "Inkblade";
    bool fullscreen = false;
    // Wait for the display's refresh on present (windowed only).
    bool vsync = true;
};

// The game's window and its drawing. A headless engine renders into an
// offscreen target instead (SDL's "offscreen" video driver unless
// SDL_VIDEODRIVER names another), with the same pixels, for screenshots.
//
// Each frame the app calls drawFrame(scene), optionally saveScreenshot(path),
// then present(). drawFrame clears to the main camera's background colour,
// draws the world's items sorted by (sorting layer, order, list order) in
// batches of one texture, then the screen layers (interface canvases) in
// their sort order.
class Renderer : public EngineService {
public:
    // The size a screen is taken to have while no renderer exists (headless runs).
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    explicit Renderer(Engine& engine);
    ~Renderer() override;

    // Opens the window (or the offscreen target), closing any open one first.
    // drawFrame opens one with the default settings when none is open.
    bool open(const RendererSettings& settings = {});
    void close();
    bool isOpen() const { return sdlRenderer_ != nullptr; }
    bool offscreen() const { return offscreen_; }

    void drawFrame(Scene& scene);
    void present();
    // Writes the frame drawn so far as a PNG (call between drawFrame and present).
    bool saveScreenshot(const std::string& path);

    // Window events: size changes. The app hands every polled event here.
    void handleEvent(const SDL_Event& event);
    void toggleFullscreen();
    // Frees the sprites' textures (memory is short); they are made again as drawn.
    int releaseTextures();
    bool fullscreen() const;

    // The drawable size in pixels.
    glm::vec2 screenSize() const;
    // The renderer's screen size, or the default one when there is no renderer.
    static glm::vec2 screenSizeOf(Engine& engine);

    // What the last frame took.
    struct FrameStats {
        int items = 0;       // world items collected
        int culled = 0;      // of those, off screen
        int drawCalls = 0;   // SDL_RenderGeometry calls, world and interface
        float screens = 0;   // pixels covered by what was drawn, in screens (overdraw counts every time)
    };
    const FrameStats& lastFrame() const { return stats_; }

    // For tools and benchmarks that draw beside the engine.
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }
    SDL_Texture* textureFor(const Sprite& sprite, float pixelsPerUnit);

private:
    void drawWorld(Scene& scene);
    void drawScreenLayers(Scene& scene);
    void refreshSize();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    bool offscreen_ = false;
    bool videoStarted_ = false;
    glm::vec2 size_{0.0f};
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GeometryBatch> batch_;
    std::vector<DrawItem> items_;
    std::vector<ScreenLayer*> layers_;
    FrameStats stats_;
};

}  // namespace engine
