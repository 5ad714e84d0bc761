#pragma once
#include "engine/render/Sprite.h"
#include <memory>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The GPU textures of sprites for one SDL renderer. Vector sprites are
// rasterised at the size they are drawn, rounded up to steps of √2 so zooming
// does not rasterise again every frame; a texture up to two steps larger than
// needed is reused. PNGs and run-time pixels are uploaded once. Missing or
// unreadable images draw as a magenta and black checker, logged once.
class TextureCache {
public:
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 4096;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture to draw a sprite with when one world unit of it covers
    // `pixelsPerUnit` screen pixels; the white texture for an empty sprite.
    SDL_Texture* get(const Sprite& sprite, float pixelsPerUnit);
    SDL_Texture* white() const { return white_; }
    SDL_Texture* placeholder() const { return placeholder_; }

    // Once a frame: frees the textures of run-time sprites (texts) that nothing
    // holds any more.
    void sweep();
    // Frees every sprite's texture (memory is short); each is made again when
    // next drawn. Returns how many were freed.
    int releaseAll();
    // How many vector rasterisations and uploads have been made so far.
    int uploads() const { return uploads_; }
    int size() const { return int(entries_.size()); }

    // The size step for a longest side of `pixels`, and the longest side of a step.
    static int stepFor(float pixels);
    static int stepPixels(int step);

private:
    struct Key {
        const SpriteAsset* asset;
        int step;  // -1: the one texture of a PNG or of run-time pixels
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return std::hash<const void*>()(k.asset) ^ (size_t(k.step + 1) * 0x9e3779b97f4a7c15ull); }
    };
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: failed, draw the placeholder
        std::weak_ptr<const SpriteAsset> owner;
    };

    SDL_Texture* find(const Key& key, const Sprite& sprite);
    SDL_Texture* store(const Key& key, const Sprite& sprite, SDL_Texture* texture);
    SDL_Texture* rasteriseSvg(const SpriteAsset& asset, int step);
    SDL_Texture* loadImage(const SpriteAsset& asset);
    SDL_Texture* upload(const SpriteAsset& asset);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* placeholder_ = nullptr;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_set<const SpriteAsset*> broken_;  // files that failed once are not tried again
    // The last lookup, since runs of the same sprite are common.
    Key lastKey_{nullptr, 0};
    SDL_Texture* lastTexture_ = nullptr;
    int uploads_ = 0;
};

}  // namespace engine
