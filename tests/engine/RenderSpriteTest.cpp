/*
 * Checks how sprites get their size, pivot and identity, from image headers up to scene data. The
 * size readers are tried on plain text and bytes, the cache on real assets and on a name that does
 * not exist, and the loader on small JSON scenes. A log sink that lives as long as its object
 * counts the warnings about missing sprites.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Files.h"
#include "engine/data/Loader.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"
#include <SDL.h>
#include <filesystem>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

// Collects the log lines written while it lives.
class LogCapture {
public:
    // The ring holds the last 64 lines, so a count covers no more than those.
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    // The default logger outlives this object and shares the sink, so without this it would go on
    // feeding it in later tests.
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink_); }
    int linesWith(const std::string& text) const {
        int n = 0;
        // Counts lines, not occurrences: a line that has the text twice still adds one.
        for (auto& line : sink_->last_formatted()) n += line.find(text) != std::string::npos;
        return n;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

TEST(RenderSprite, SvgSizeComesFromWidthAndHeightOrTheViewBox) {
    struct Case {
        const char* svg;
        std::optional<glm::vec2> px;
    };
    // Width and height come first, with or without "px". A percentage gives no pixel size, so the
    // third case falls back to the viewBox. Its last two numbers are the size, so "10,10,40,20"
    // gives 40x20, and stroke-width must not pass for width. With neither source there is no size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="38" height="102" viewBox="0 0 38 102">)", glm::vec2(38, 102)},
        {R"(<?xml version="1.0"?><svg width='64.5px' height='32px'>)", glm::vec2(64.5f, 32)},
        {R"(<svg viewBox="0 0 250 125" width="100%">)", glm::vec2(250, 125)},
        {R"(<svg stroke-width="3" viewBox="10,10,40,20">)", glm::vec2(40, 20)},
        {R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
        {"not an svg", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SpriteCache::svgSize(c.svg), c.px) << c.svg;
}

TEST(RenderSprite, AssetsHaveTheirSizeInWorldUnitsAndThePivotFromTheSpriteTable) {
    TestWorld world;
    // Reads a real asset, so these numbers change if the picture is redrawn at another size.
    Sprite bow = world.engine().service<SpriteCache>().get("enemies/archer/bow");
    ASSERT_TRUE(bow);
    EXPECT_FALSE(bow->missing);
    EXPECT_NEAR(bow->size.x, 0.38f, 1e-5f);
    EXPECT_NEAR(bow->size.y, 1.02f, 1e-5f);

    Sprite stump = world.engine().service<SpriteCache>().get("bienhinh_goccay");
    EXPECT_EQ(stump->pivot, glm::vec2(0.5f, 0.0f)) << "pivot from sprites.json";
    EXPECT_EQ(world.engine().service<SpriteCache>().get("bienhinh_goccay"), stump) << "loaded once";
}

TEST(RenderSprite, PngSizeIsReadFromItsHeader) {
    // The sides differ, so swapping width and height would show.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 17, 32, SDL_PIXELFORMAT_RGBA32);
    std::string bytes;
    {
        auto dir = testing_support::makeTempDir("png");
        const std::string path = (dir / "x.png").string();
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        // The bytes are read into memory before the folder goes, as pngSize works on file contents
        // and not on a path.
        bytes = *files::readFile(path);
        std::filesystem::remove_all(dir);
    }
    SDL_FreeSurface(s);
    EXPECT_EQ(SpriteCache::pngSize(bytes), glm::vec2(30, 17));
    EXPECT_EQ(SpriteCache::pngSize("GIF89a..................."), std::nullopt);
}

TEST(RenderSprite, AMissingSpriteIsAPlaceholderNamedInTheLogOnce) {
    TestWorld world;
    // Made after the world, so lines logged while the engine starts are not captured.
    LogCapture log;
    auto& cache = world.engine().service<SpriteCache>();
    Sprite a = cache.get("nowhere/ghost_of_a_sprite");
    Sprite b = cache.get("nowhere/ghost_of_a_sprite");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->missing);
    // A missing sprite still has a size of one unit, so code that measures it has something to
    // work with.
    EXPECT_EQ(a->size, glm::vec2(1.0f));
    EXPECT_EQ(a, b);
    EXPECT_EQ(log.linesWith("nowhere/ghost_of_a_sprite"), 1);
}

TEST(RenderSprite, DataNamesSpritesAndAnEmptyNameMeansNone) {
    TestWorld world;
    // The argument is pasted in as raw JSON, so a name needs its own quotes while null and 5 go in
    // bare. That lets one helper try values of different types.
    auto build = [&](const std::string& sprite) {
        auto doc = nlohmann::json::parse(R"({"objects": [{"name": "S", "components": [{"class": "SpriteRenderer", "sprite": )" +
                                         sprite + R"(, "order": 3, "color": "#ff000080"}]}]})");
        return world.engine().loader().buildScene(world.scene(), doc, "sprites.json");
    };
    auto staged = build(R"("ninja/head")");
    auto* r = staged.front()->getComponent<SpriteRenderer>();
    ASSERT_TRUE(r->sprite());
    EXPECT_EQ(r->sprite().name(), "ninja/head");
    EXPECT_EQ(r->order(), 3);
    // The last two hex digits are the alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(r->color().a, 128.0f / 255.0f, 1e-4f);

    // Unlike an unknown name, which gives a placeholder, an empty name or null leaves a sprite
    // that tests false. A number is a mistake in the data and throws.
    EXPECT_FALSE(build(R"("")").front()->getComponent<SpriteRenderer>()->sprite());
    EXPECT_FALSE(build("null").front()->getComponent<SpriteRenderer>()->sprite());
    EXPECT_THROW(build("5"), DataError);
}

}  // namespace
