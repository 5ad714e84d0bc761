/*
 * Decodes image bytes into a shared SDL surface, which can then become a sprite or be saved as
 * PNG. A failed decode leaves the surface null, and the other methods then answer with 0, an empty
 * sprite or false.
 */
#include "engine/render/DecodedImage.h"
#include "engine/data/Files.h"
#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>

namespace engine {

DecodedImage DecodedImage::decode(const std::string& bytes) {
    DecodedImage image;
    if (bytes.empty()) return image;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 has IMG_Load_RW close the stream, also when loading fails, so rw is not freed here.
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (surface && (surface->w <= 0 || surface->h <= 0)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    if (surface) image.pixels_ = std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface);
    return image;
}

int DecodedImage::width() const { return pixels_ ? pixels_->w : 0; }
int DecodedImage::height() const { return pixels_ ? pixels_->h : 0; }

Sprite DecodedImage::sprite(const std::string& name) const {
    if (!pixels_) return {};
    return Sprite::fromPixels(name, pixels_, 100.0f, glm::vec2(0.0f, 0.0f));
}

bool DecodedImage::savePng(const std::string& path) const {
    if (!pixels_) return false;
    const std::string temporary = path + ".part";
    if (IMG_SavePNG(pixels_.get(), temporary.c_str()) != 0) {
        files::removeFile(temporary);
        return false;
    }
    // Only a fully written PNG takes the place of path.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) files::removeFile(temporary);
    return !error;
}

}  // namespace engine
