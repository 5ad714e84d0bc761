/*
 * Supplies SDL textures for sprites, creating them on first use and owning them until they are
 * released. Entries are keyed by asset address and size step, with a weak reference to the asset
 * to tell whether the address still means the same one. SVG files are rasterised per step; other
 * images get one texture for all sizes. The last answer is remembered for runs of the same sprite,
 * and releaseAll and sweep must forget it because they destroy textures.
 */
#include "engine/render/TextureCache.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The surface stays the caller's: SDL copies its pixels, so it may be freed straight afterwards. A
// null surface gives a null texture.
SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* surface, SDL_ScaleMode mode) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, mode);
    }
    return t;
}

SDL_Surface* checker() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Squares are 2 pixels wide: x = 0 and 1 in the top row are magenta, 2 and 3 black.
            const bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
            // pitch is in bytes and may include padding, so it is divided by 4 to step in whole
            // pixels.
            auto* px = static_cast<Uint32*>(s->pixels) + y * (s->pitch / 4) + x;
            *px = magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
        }
    return s;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_Surface* w = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (w) {
        SDL_FillRect(w, nullptr, SDL_MapRGBA(w->format, 255, 255, 255, 255));
        white_ = makeTexture(renderer_, w, SDL_ScaleModeNearest);
        SDL_FreeSurface(w);
    }
    SDL_Surface* c = checker();
    placeholder_ = makeTexture(renderer_, c, SDL_ScaleModeNearest);
    // SDL_FreeSurface accepts null, so a failed checker needs no test.
    SDL_FreeSurface(c);
}

// Must run while the SDL renderer still exists, since destroying a renderer frees its textures
// too.
TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (white_) SDL_DestroyTexture(white_);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

// Two steps double the size. 100 pixels give 2 * log2(100) = 13.29, so step 14, which stepPixels
// turns into 128. The small subtraction keeps an exact power of two, such as 64 at step 12, from
// being rounded up a step.
int TextureCache::stepFor(float pixels) {
    pixels = std::clamp(pixels, float(kMinPixels), float(kMaxPixels));
    return int(std::ceil(2.0f * std::log2(pixels) - 1e-4f));
}

int TextureCache::stepPixels(int step) {
    return std::clamp(int(std::ceil(std::exp2(step * 0.5f) - 1e-3f)), kMinPixels, kMaxPixels);
}

SDL_Texture* TextureCache::get(const Sprite& sprite, float pixelsPerUnit) {
    if (!sprite) return white_;
    const SpriteAsset& asset = sprite.asset();
    if (asset.missing) return placeholder_;
    const bool vector = !asset.pixels && asset.file.size() > 4 && asset.file.compare(asset.file.size() - 4, 4, ".svg") == 0;
    if (!vector) {
        // Step -1 marks images that have a single texture whatever size they are drawn at.
        const Key key{&asset, -1};
        if (key == lastKey_) return lastTexture_;
        SDL_Texture* t = find(key, sprite);
        if (!t) t = store(key, sprite, asset.pixels ? upload(asset) : loadImage(asset));
        lastKey_ = key;
        return lastTexture_ = t;
    }
    // The longer side decides: 2 units at 100 pixels per unit with detail 0.5 ask for 100 pixels.
    const int step = stepFor(std::max(asset.size.x, asset.size.y) * pixelsPerUnit * asset.detail);
    Key key{&asset, step};
    if (key == lastKey_) return lastTexture_;
    // A slightly larger texture already made looks as good and keeps batches long.
    for (int larger = 0; larger <= 2; ++larger) {
        // The exact step comes first, then up to twice the size: for step 14 that is 128, 182,
        // then 256 pixels.
        const Key k{&asset, step + larger};
        if (SDL_Texture* t = find(k, sprite)) {
            // Remembers the step asked for, not the larger one found, so that the same request
            // matches next time.
            lastKey_ = key;
            return lastTexture_ = t;
        }
    }
    SDL_Texture* t = broken_.contains(&asset) ? placeholder_ : store(key, sprite, rasteriseSvg(asset, step));
    lastKey_ = key;
    return lastTexture_ = t;
}

// Null means there is no usable entry and the caller must make one. An entry holding a null
// texture records a failed attempt and answers with the placeholder, so the work is not repeated.
SDL_Texture* TextureCache::find(const Key& key, const Sprite& sprite) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // The address may have been reused by a newer asset after the old one died.
    if (it->second.owner.expired() || it->second.owner.lock() != sprite.shared()) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        entries_.erase(it);
        return nullptr;
    }
    return it->second.texture ? it->second.texture : placeholder_;
}

// get calls this only after find returned null for the same key, so the assignment overwrites no
// live texture.
SDL_Texture* TextureCache::store(const Key& key, const Sprite& sprite, SDL_Texture* texture) {
    entries_[key] = Entry{texture, sprite.shared()};
    return texture ? texture : placeholder_;
}

SDL_Texture* TextureCache::rasteriseSvg(const SpriteAsset& asset, int step) {
    const int longest = stepPixels(step);
    const float longSide = std::max(asset.size.x, asset.size.y);
    // Keeps the proportions: 2.5x1 units at a longest side of 128 become 128x51. The minimum of 1
    // stops a very thin sprite from rounding to no pixels.
    const int w = std::max(1, int(std::lround(asset.size.x / longSide * float(longest))));
    const int h = std::max(1, int(std::lround(asset.size.y / longSide * float(longest))));
    SDL_RWops* rw = SDL_RWFromFile(asset.file.c_str(), "rb");
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    // IMG_LoadSizedSVG_RW leaves the stream open, whether or not it succeeds.
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        log::error("sprite '{}': cannot rasterise {} ({}); drawing a placeholder", asset.name, asset.file, IMG_GetError());
        broken_.insert(&asset);
        return nullptr;
    }
    ++uploads_;
    SDL_Texture* t = makeTexture(renderer_, surface, SDL_ScaleModeLinear);
    SDL_FreeSurface(surface);
    return t;
}

SDL_Texture* TextureCache::loadImage(const SpriteAsset& asset) {
    SDL_Surface* surface = IMG_Load(asset.file.c_str());
    if (!surface) {
        log::error("sprite '{}': cannot load {} ({}); drawing a placeholder", asset.name, asset.file, IMG_GetError());
        return nullptr;
    }
    ++uploads_;
    SDL_Texture* t = makeTexture(renderer_, surface, SDL_ScaleModeLinear);
    SDL_FreeSurface(surface);
    return t;
}

SDL_Texture* TextureCache::upload(const SpriteAsset& asset) {
    ++uploads_;
    // The surface belongs to the asset, so unlike the loaded ones it is not freed here.
    SDL_Texture* t = makeTexture(renderer_, asset.pixels.get(), SDL_ScaleModeLinear);
    if (!t) log::error("sprite '{}': cannot upload its pixels ({})", asset.name, SDL_GetError());
    return t;
}

// The white and placeholder textures stay. The count leaves out entries that had no texture.
int TextureCache::releaseAll() {
    int released = 0;
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture), ++released;
    entries_.clear();
    // No asset has a null address, so this key matches no request.
    lastKey_ = {nullptr, 0};
    lastTexture_ = nullptr;
    return released;
}

// Frees the textures of assets that nothing holds any more; the weak owner does not keep them
// alive.
void TextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    lastKey_ = {nullptr, 0};
    lastTexture_ = nullptr;
}

}  // namespace engine
