#pragma once
#include "engine/render/Sprite.h"
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// An image decoded from bytes (a download, a cached file), or nothing when
// the bytes are not an image SDL_image can read whole.
class DecodedImage {
public:
    static DecodedImage decode(const std::string& bytes);
    explicit operator bool() const { return pixels_ != nullptr; }
    int width() const;
    int height() const;
    // A sprite of the whole image, 100 pixels to a unit, pivot at the lower-left corner.
    Sprite sprite(const std::string& name) const;
    // Encodes it as PNG into the file, through a temporary beside it and a rename.
    bool savePng(const std::string& path) const;

private:
    std::shared_ptr<SDL_Surface> pixels_;
};

}  // namespace engine
