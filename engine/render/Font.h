#pragma once
#include "engine/core/Engine.h"
#include "engine/render/TextAnchor.h"
#include <map>
#include <memory>
#include <string>
#include <utility>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Regular, Bold };

// The interface fonts (DejaVu Sans, regular and bold, copied into the build),
// opened at each pixel size asked for and kept. Text is rendered white on a
// transparent background, so a colour is a tint applied when drawing.
class Font : public EngineService {
public:
    explicit Font(Engine& engine);
    ~Font() override;

    // The face at a pixel size, opened once; null when no font file is found.
    TTF_Font* face(FontStyle style, int pixelSize);
    // The text's image; lines break at '\n' (and at spaces past `wrapWidth`
    // pixels when it is positive) and line up as `align` says. Null for an
    // empty text or without a font.
    std::shared_ptr<SDL_Surface> render(const std::string& text, FontStyle style, int pixelSize,
                                        HorizontalAlign align = HorizontalAlign::Center, int wrapWidth = 0);

    // Where a style's font file is: the build's copy, else the system's.
    static std::string fontPath(FontStyle style);

private:
    bool ready_ = false;
    std::map<std::pair<FontStyle, int>, TTF_Font*> faces_;
    bool reported_ = false;
};

}  // namespace engine
