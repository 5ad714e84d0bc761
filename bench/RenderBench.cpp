// Drawing cost: a frame of 2,000 rotated sprites about 64 px across, through
// the engine's renderer (sorted, batched SDL_RenderGeometry) beside the same
// sprites drawn by bare SDL_RenderCopyEx calls, offscreen at 1280x720. Each
// iteration waits for the GPU (a one-pixel read-back) so the figures are the
// whole frame's cost. Arg: how many different sprites the 2,000 cycle through.
#include "engine/EngineClasses.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include <SDL.h>
#include "engine/particles/ParticleEmitter.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kSprites = 2000;
// Stage indexes this with i % kinds, so a benchmark's Arg must lie between 1 and 8: 0 would divide
// by zero and 9 would read past the end. A new name raises the upper limit.
const char* const kSpriteNames[] = {"ninja/shuriken", "enemies/bomb", "ninja/head", "enemies/grenade",
                                    "ninja/shuriken_gold", "enemies/bee/body", "enemies/fly/body", "bienhinh_goccay"};

// Shared set-up of the three benchmarks, built before their timed loops. The engine is owned here;
// the other pointers are borrowed from it and its scene. A null camera marks a stage that could
// not open its renderer.
struct Stage {
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
    std::vector<SpriteRenderer*> sprites;

    explicit Stage(int kinds) {
        // The final 0 keeps a driver already set in the environment. This has to come before SDL's
        // video start-up, which reads the variable.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        registerEngineClasses(classRegistry());
        EngineOptions options;
        options.headless = true;
        options.dataDir = "/tmp";
        engine = std::make_unique<Engine>(options);
        renderer = &engine->service<Renderer>();
        RendererSettings settings;
        settings.width = 1280;
        settings.height = 720;
        // Leaving here keeps `camera` null and `sprites` empty, so callers must check ready()
        // before touching either.
        if (!renderer->open(settings)) return;
        Scene& scene = engine->scene();
        camera = &scene.createObject("Cam").addComponent<Camera>();
        const float unitsPer64px = 64.0f / camera->pixelsPerUnit();
        // The fixed seed gives the same places and turns on each run and in each benchmark, so the
        // timings compare equal scenes.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-10.5f, 10.5f), y(-5.8f, 5.8f), turn(0.0f, 360.0f);
        for (int i = 0; i < kSprites; ++i) {
            Object& o = scene.createObject("S");
            auto& r = o.addComponent<SpriteRenderer>();
            r.setSprite(engine->service<SpriteCache>().get(kSpriteNames[i % kinds]));
            const float longest = std::max(r.sprite()->size.x, r.sprite()->size.y);
            o.transform().setPosition({x(rng), y(rng), 0.0f});
            o.transform().setRotation(turn(rng));
            // Scales the longer side to 64 px and keeps the proportions. At 100 pixels per unit, a
            // 2 by 1 sprite gets 0.64 / 2 = 0.32 and covers 64 by 32 px.
            o.transform().setLocalScale(glm::vec3(unitsPer64px / longest, unitsPer64px / longest, 1.0f));
            sprites.push_back(&r);
        }
        renderer->drawFrame(scene);  // rasterise every texture once
        renderer->present();
    }
    bool ready() const { return camera != nullptr; }
    // Waits until the GPU has drawn everything sent so far.
    void finish() {
        SDL_Rect one{0, 0, 1, 1};
        Uint32 pixel = 0;
        // Reading a pixel back makes SDL flush its queued draws and wait for them; without it the
        // loop would time only the queueing. The 4 is the pitch in bytes of a row holding one RGBA
        // pixel. Presenting comes afterwards because the back buffer's contents are undefined once
        // presented.
        SDL_RenderReadPixels(renderer->sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        renderer->present();
    }
};

void EngineRenderer(benchmark::State& state) {
    Stage stage(int(state.range(0)));
    if (!stage.ready()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) {
        stage.renderer->drawFrame(stage.engine->scene());
        stage.finish();
    }
    // Describes the last frame drawn, not a sum over the iterations.
    state.counters["drawCalls"] = stage.renderer->lastFrame().drawCalls;
    state.counters["sprites"] = stage.renderer->lastFrame().items;
}
BENCHMARK(EngineRenderer)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// A whole frame as the game has it: the same sprites plus 20 emitters of 100
// live particles each, simulated and drawn.
void EngineFrameWithEmitters(benchmark::State& state) {
    Stage stage(int(state.range(0)));
    if (!stage.ready()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Scene& scene = stage.engine->scene();
    for (int i = 0; i < 20; ++i) {
        Object& o = scene.createObject("Emitter");
        // Spreads the emitters one unit apart, from x = -9.5 to -9.5 + 19 = 9.5.
        o.transform().setPosition({-9.5f + i, 0.0f, 0.0f});
        auto& e = o.addComponent<ParticleEmitter>();
        e.sprite = stage.engine->service<SpriteCache>().get("fx/spark");
        e.maxParticles = 100;
        e.emissionRate = 100;
        e.looping = true;
        e.play();
    }
    stage.engine->step(100);  // fill the emitters
    for (auto _ : state) {
        // A constant 1/60 s is passed instead of measured time, so a slow machine does not
        // simulate more per iteration.
        stage.engine->frame(1.0f / 60.0f);
        stage.renderer->drawFrame(scene);
        stage.finish();
    }
    state.counters["drawCalls"] = stage.renderer->lastFrame().drawCalls;
    state.counters["items"] = stage.renderer->lastFrame().items;
}
BENCHMARK(EngineFrameWithEmitters)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// The baseline for EngineRenderer: it takes sprites and textures from the same Stage but bypasses
// drawFrame() in the timed loop.
void BareRenderCopyEx(benchmark::State& state) {
    Stage stage(int(state.range(0)));
    if (!stage.ready()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // The same textures, places and turns, worked out once: only the calls are timed.
    struct Call {
        SDL_Texture* texture;
        SDL_FRect rect;
        double angle;
    };
    std::vector<Call> calls;
    const float ppu = stage.camera->pixelsPerUnit();
    for (SpriteRenderer* r : stage.sprites) {
        const Transform& t = r->transform();
        // Sprite size is in world units, so local scale and pixels per unit turn it into screen
        // pixels.
        const glm::vec2 size = r->sprite()->size * glm::vec2(t.localScale()) * ppu;
        const glm::vec2 centre = stage.camera->worldToScreen(t.position());
        // Stage scales x and y equally, so the x scale alone can choose the texture's resolution.
        // SDL wants the top left corner, hence the half size taken off the centre, and the null
        // pivot passed later turns the sprite about its middle. The angle is negated because SDL
        // turns clockwise for positive degrees.
        calls.push_back({stage.renderer->textureFor(r->sprite(), ppu * t.localScale().x),
                         {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}, -double(t.rotation())});
    }
    SDL_Renderer* sdl = stage.renderer->sdlRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 28, 26, 36, 255);
        SDL_RenderClear(sdl);
        for (const Call& c : calls) SDL_RenderCopyExF(sdl, c.texture, nullptr, &c.rect, c.angle, nullptr, SDL_FLIP_NONE);
        stage.finish();
    }
}
BENCHMARK(BareRenderCopyEx)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
