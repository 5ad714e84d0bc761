/*
 * Takes notices from the engine's store, prints each to standard error and keeps it on screen
 * until its time runs out. update() replaces the text and drops the old picture; draw() builds the
 * image and texture when first needed, so a notice that arrives without an open renderer is still
 * printed.
 */
#include "SaveNotice.h"
#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include <SDL.h>
#include <iostream>

SaveNotice::~SaveNotice() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void SaveNotice::update(float realDelta) {
    left_ -= realDelta;
    std::string notice = engine_.store().takeNotice();
    if (notice.empty()) return;
    std::cerr << "inkblade: " << notice << "\n";
    text_ = std::move(notice);
    left_ = kSeconds;
    image_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

void SaveNotice::draw() {
    if (left_ <= 0.0f || text_.empty()) return;
    auto* renderer = engine_.findService<engine::Renderer>();
    if (!renderer || !renderer->isOpen()) return;
    const glm::vec2 screen = renderer->screenSize();
    if (!image_) image_ = engine_.service<engine::Font>().render(text_, engine::FontStyle::Bold, int(screen.y / 30.0f) + 1);
    if (!image_) return;
    SDL_Renderer* sdl = renderer->sdlRenderer();
    if (!texture_) texture_ = SDL_CreateTextureFromSurface(sdl, image_.get());
    if (!texture_) return;
    // With a 720 pixel high screen and a 30 pixel high image, the text starts at 660 and the band
    // covers 653 to 698.
    const SDL_Rect text{int(screen.x - image_->w) / 2, int(screen.y) - image_->h * 2, image_->w, image_->h};
    const SDL_Rect band{0, text.y - text.h / 4, int(screen.x), text.h * 3 / 2};
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 20, 16, 24, 200);
    SDL_RenderFillRect(sdl, &band);
    SDL_RenderCopy(sdl, texture_, nullptr, &text);
}
