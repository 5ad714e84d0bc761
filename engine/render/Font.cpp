/*
 * Opens font faces on demand, keeps them by style and pixel size, and renders text with them into
 * SDL surfaces. The constructor starts SDL_ttf, and without it no face is opened and every render
 * gives null.
 */
#include "engine/render/Font.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>

namespace engine {

Font::Font(Engine&) {
    ready_ = TTF_Init() == 0;
    if (!ready_) log::error("fonts: SDL_ttf did not start ({}); texts are not drawn", TTF_GetError());
}

Font::~Font() {
    // Faces have to be closed while SDL_ttf still runs; null entries stand for failed opens.
    for (auto& [key, face] : faces_)
        if (face) TTF_CloseFont(face);
    if (ready_) TTF_Quit();
}

std::string Font::fontPath(FontStyle style) {
    const std::string file = style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::string built = files::join(files::buildDataRoot(), "fonts/" + file);
    if (files::exists(built)) return built;
    return "/usr/share/fonts/truetype/dejavu/" + file;
}

TTF_Font* Font::face(FontStyle style, int pixelSize) {
    if (!ready_) return nullptr;
    // Clamped before the key is made, so sizes 0 and -5 share the entry for 1.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_pair(style, pixelSize);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath(style).c_str(), pixelSize);
    if (!f && !reported_) {
        reported_ = true;
        log::error("fonts: cannot open {} ({}); texts are not drawn", fontPath(style), TTF_GetError());
    }
    // A failure is kept as null too, so each style and size tries its file only once.
    faces_[key] = f;
    return f;
}

std::shared_ptr<SDL_Surface> Font::render(const std::string& text, FontStyle style, int pixelSize, HorizontalAlign align,
                                          int wrapWidth) {
    if (text.empty()) return nullptr;
    TTF_Font* f = face(style, pixelSize);
    if (!f) return nullptr;
    // Alignment is a setting of the shared face, so an earlier call may have left another one
    // there.
    TTF_SetFontWrappedAlign(f, align == HorizontalAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    Uint32(std::max(0, wrapWidth)));
    if (!s) {
        log::error("fonts: cannot render \"{}\" ({})", text, TTF_GetError());
        return nullptr;
    }
    return std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface);
}

}  // namespace engine
