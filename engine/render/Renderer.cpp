/*
 * Owns the window, the SDL renderer, the texture cache and the batch, and draws a scene through
 * them. A frame clears the screen, draws the world's sprites inside the camera's view, then paints
 * the screen layers over the whole screen. Sprites come from the scene's DrawList already sorted,
 * are turned into screen quads here and go to the batch, whose counters become the frame's
 * statistics. drawFrame leaves the result in the back buffer, and present() shows it.
 */
#include "engine/render/Renderer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/TextureCache.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {

bool startVideo(bool offscreen) {
    // The hint works only before SDL picks a video driver, so it is skipped when video already
    // runs.
    if (offscreen && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (!offscreen) {
        log::error("renderer: no video ({})", SDL_GetError());
        return false;
    }
    // Without EGL the offscreen driver cannot start; the dummy one draws in software.
    log::warn("renderer: offscreen video unavailable ({}); using the software renderer", SDL_GetError());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    log::error("renderer: no video ({})", SDL_GetError());
    return false;
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() { close(); }

bool Renderer::open(const RendererSettings& settings) {
    // Opening again starts from nothing, so the old window and textures are released first.
    close();
    offscreen_ = engine_.options().headless;
    if (!startVideo(offscreen_)) return false;
    // Noted before anything else can fail, so that close() also ends the video subsystem after a
    // half-finished open.
    videoStarted_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen && !offscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!window_) {
        log::error("renderer: cannot open a {}x{} window ({})", settings.width, settings.height, SDL_GetError());
        close();
        return false;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    // Without a visible window there is no display refresh worth waiting for.
    if (settings.vsync && !offscreen_) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    // Where no accelerated renderer exists, drawing goes on in software.
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        log::error("renderer: no SDL renderer ({})", SDL_GetError());
        close();
        return false;
    }
    // Covers shapes without a texture, whose alpha would otherwise overwrite what lies beneath
    // instead of mixing with it.
    SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<TextureCache>(sdlRenderer_);
    batch_ = std::make_unique<GeometryBatch>(sdlRenderer_, *textures_);
    refreshSize();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer_, &info);
    log::info("renderer: {} on {} at {}x{}", info.name, SDL_GetCurrentVideoDriver(), int(size_.x), int(size_.y));
    return true;
}

void Renderer::close() {
    // Released in order of dependence: the batch refers to the cache, the cache was given the SDL
    // renderer, and that draws into the window. Every step copes with what was never made, so
    // calling this twice, or after a failed open, does no harm.
    batch_.reset();
    textures_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    sdlRenderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void Renderer::refreshSize() {
    int w = 0, h = 0;
    // Asks for the output in pixels, which can differ from the window's size on high-density
    // displays.
    if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    size_ = {float(w), float(h)};
    if (batch_) batch_->setScreenSize(size_);
}

glm::vec2 Renderer::screenSize() const {
    // A default size lets callers compute views and layouts before a window exists.
    if (!isOpen()) return {float(kDefaultWidth), float(kDefaultHeight)};
    return size_;
}

glm::vec2 Renderer::screenSizeOf(Engine& engine) {
    if (auto* r = engine.findService<Renderer>(); r && r->isOpen()) return r->screenSize();
    return {float(kDefaultWidth), float(kDefaultHeight)};
}

SDL_Texture* Renderer::textureFor(const Sprite& sprite, float pixelsPerUnit) {
    return textures_ ? textures_->get(sprite, pixelsPerUnit) : nullptr;
}

void Renderer::handleEvent(const SDL_Event& event) {
    if (!isOpen()) return;
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_) &&
        (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED))
        refreshSize();
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
        // The GPU's textures are gone; they are made again as sprites are drawn.
        batch_.reset();
        // The batch holds a reference to the cache, so it was dropped first and is made anew for
        // this one.
        textures_ = std::make_unique<TextureCache>(sdlRenderer_);
        batch_ = std::make_unique<GeometryBatch>(sdlRenderer_, *textures_);
        // A new batch starts with an empty clip rectangle and would cut everything away until it
        // is told the size.
        refreshSize();
    }
}

int Renderer::releaseTextures() { return textures_ ? textures_->releaseAll() : 0; }

bool Renderer::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP has more than one bit, and any of them counts as fullscreen
    // here.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Renderer::toggleFullscreen() {
    if (!window_ || offscreen_) return;
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshSize();
}

void Renderer::drawFrame(Scene& scene) {
    // The first frame opens the renderer itself; if that fails, the frame is skipped.
    if (!isOpen() && !open()) return;
    refreshSize();
    stats_ = {};
    batch_->resetCalls();
    textures_->sweep();

    drawWorld(scene);
    drawScreenLayers(scene);
    stats_.drawCalls = batch_->calls();
    // Covered pixels as a multiple of the screen: 1.0 is one full layer, 2.5 means each pixel was
    // painted two and a half times on average. A size of zero gives 0 instead of a division by
    // zero.
    stats_.screens = size_.x > 0.0f && size_.y > 0.0f ? float(batch_->pixels() / (double(size_.x) * size_.y)) : 0.0f;
}

void Renderer::drawWorld(Scene& scene) {
    Camera* camera = Camera::main(scene);
    const ScreenRect view = Camera::viewportFor(size_);
    const bool bars = view.size != size_;
    // One clear: to the background where the view fills the screen, else to
    // black bars with the view filled in.
    const SDL_Color bg = camera ? toSdlColor(camera->backgroundColor()) : SDL_Color{0, 0, 0, 255};
    if (bars || !camera) SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    else SDL_SetRenderDrawColor(sdlRenderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(sdlRenderer_);
    if (!camera) return;
    const SDL_Rect clip{int(view.origin.x), int(view.origin.y), int(view.size.x), int(view.size.y)};
    if (bars) {
        SDL_SetRenderDrawColor(sdlRenderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(sdlRenderer_, &clip);
    }
    batch_->setClip(view.origin, view.origin + view.size);

    auto* list = scene.findSystem<DrawList>();
    // items_ is a member so that its memory is reused from frame to frame.
    if (list) list->collect(items_);
    else items_.clear();
    stats_.items = int(items_.size());

    const glm::mat3 toScreen = camera->worldToScreenMatrix();
    const float ppu = camera->pixelsPerUnit();
    const glm::vec2 lo = view.origin, hi = view.origin + view.size;

    for (const DrawItem& item : items_) {
        if (!item.sprite) continue;
        const SpriteAsset& a = item.sprite.asset();
        const glm::mat3 m = toScreen * item.transform;
        // Lower-left and upper-right corners around the pivot: size 2 by 4 with pivot (0.5, 0)
        // gives (-1, 0) and (1, 4).
        const glm::vec2 p0 = -a.pivot * a.size, p1 = (glm::vec2(1.0f) - a.pivot) * a.size;
        const glm::vec2 local[4] = {{p0.x, p0.y}, {p1.x, p0.y}, {p1.x, p1.y}, {p0.x, p1.y}};
        // Sprite space has y up while image rows run down, so the bottom corners take v = 1.
        static constexpr float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        SDL_Vertex v[4];
        glm::vec2 bmin(INFINITY), bmax(-INFINITY);
        const SDL_Color color = toSdlColor(item.color);
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 s(m[0][0] * local[i].x + m[1][0] * local[i].y + m[2][0],
                              m[0][1] * local[i].x + m[1][1] * local[i].y + m[2][1]);
            bmin = glm::min(bmin, s);
            bmax = glm::max(bmax, s);
            v[i] = {{s.x, s.y}, color, {uvs[i][0], uvs[i][1]}};
        }
        // Tests the box around the four corners, so a turned sprite near an edge may pass and is
        // then cut by the batch. Culling comes before the texture lookup, so hidden sprites do not
        // ask for one.
        if (bmax.x < lo.x || bmax.y < lo.y || bmin.x > hi.x || bmin.y > hi.y || color.a == 0) {
            ++stats_.culled;
            continue;
        }
        // The column lengths are the scales along the sprite's x and y, whatever its rotation. The
        // larger one picks the texture: at 90 pixels per unit, a 3 by 1 stretch asks for 270.
        const float scale = std::max(std::hypot(item.transform[0][0], item.transform[0][1]),
                                     std::hypot(item.transform[1][0], item.transform[1][1]));
        batch_->quad(textures_->get(item.sprite, ppu * scale), v);
    }
    batch_->flush();
    // Screen layers may paint over the black bars too, so the clip goes back to the whole screen.
    batch_->setClip({0.0f, 0.0f}, size_);
}

void Renderer::drawScreenLayers(Scene& scene) {
    auto* list = scene.findSystem<DrawList>();
    if (!list || list->screenLayers().empty()) return;
    // Sorted in a copy, which keeps the list's own order and lets a layer be added or removed
    // during painting without upsetting this loop.
    layers_ = list->screenLayers();
    // Lower sortOrder is painted first and ends up beneath; equal ones keep the order they were
    // added in.
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const ScreenLayer* a, const ScreenLayer* b) { return a->sortOrder() < b->sortOrder(); });
    for (ScreenLayer* layer : layers_) layer->paint(*batch_);
    batch_->flush();
}

void Renderer::present() {
    if (sdlRenderer_) SDL_RenderPresent(sdlRenderer_);
}

// Reads the back buffer, so call it after drawFrame and before present(): SDL does not promise its
// contents once shown.
bool Renderer::saveScreenshot(const std::string& path) {
    if (!isOpen()) {
        log::error("screenshot {}: nothing has been drawn", path);
        return false;
    }
    const int w = int(size_.x), h = int(size_.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) {
        std::error_code ignored;
        const auto parent = std::filesystem::path(path).parent_path();
        // A failure here is ignored because the save below then fails and is reported.
        if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) log::error("screenshot {}: {}", path, SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
