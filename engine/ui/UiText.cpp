/*
 * Draws a string by turning it into an image once and then reusing that image as a textured quad.
 * Each paint compares the current text, pixel size, wrap width, weight and alignment with the
 * shown... values kept from the last rendering, and renders again only on a difference. The
 * setters therefore just store their value. Colour is applied when the quad is drawn, so changing
 * it costs no new image.
 */
#include "engine/ui/UiText.h"
#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include <SDL.h>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

void UiText::describe(ClassBuilder<UiText>& b) {
    b.field("text", &UiText::text_)
        .field("fontSize", &UiText::fontSize_)
        .field("color", &UiText::color_)
        .field("alignment", &UiText::alignment_)
        .field("bold", &UiText::bold_)
        .field("wrap", &UiText::wrap_)
        .operation("SetText", &UiText::setText);
}

void UiText::paint(Painter& painter, const UiFrame& frame) {
    if (text_.empty() || color_.a <= 0.0f) return;
    const int pixels = int(std::lround(fontSize_ * frame.scale));
    // Zero stands for no wrapping, so a wrapped text in a very narrow rectangle still asks for at
    // least 1 pixel. A width of 200 at scale 1.5 wraps at 300.
    const int wrap = wrap_ ? std::max(1, int(std::lround((frame.max.x - frame.min.x) * frame.scale))) : 0;
    if (pixels <= 0) return;
    // A new setting that affects the rendered pixels has to join both this test and the shown
    // values below, or the old image stays on screen.
    if (!image_ || text_ != shownText_ || pixels != shownPixels_ || wrap != shownWrap_ || bold_ != shownBold_ ||
        alignment_ != shownAlignment_) {
        shownText_ = text_;
        shownPixels_ = pixels;
        shownWrap_ = wrap;
        shownBold_ = bold_;
        shownAlignment_ = alignment_;
        auto surface = engine().service<Font>().render(text_, bold_ ? FontStyle::Bold : FontStyle::Regular, pixels,
                                                       horizontalOf(alignment_), wrap);
        image_ = surface ? Sprite::fromPixels("text \"" + text_ + "\"", std::move(surface), 1.0f) : Sprite{};
    }
    if (!image_) return;

    // The image was made at screen size: its size in reference pixels is that over the scale.
    const glm::vec2 box = image_->size / std::max(frame.scale, 1e-6f);
    const glm::vec2 a = anchorPivot(alignment_);
    // The spare room is shared out by the anchor fraction: a 200 wide rectangle with a 120 wide
    // text and a = 0.5 leaves 40 on each side. Text larger than the rectangle makes the room
    // negative and sticks out.
    const glm::vec2 lo = frame.min + (frame.max - frame.min - box) * a;
    const glm::vec2 hi = lo + box;
    std::array<glm::vec2, 4> corners{frame.screenPoint({lo.x, lo.y}), frame.screenPoint({hi.x, lo.y}),
                                     frame.screenPoint({hi.x, hi.y}), frame.screenPoint({lo.x, hi.y})};
    // Upright text lands on whole pixels, so its glyphs stay sharp.
    if (frame.toScreen[0][1] == 0.0f && frame.toScreen[1][0] == 0.0f) {
        // Only the top-left corner is rounded and all four move by the same shift, so the image
        // keeps its size; rounding each corner separately could stretch it by a pixel.
        const glm::vec2 shift = glm::round(corners[3]) - corners[3];
        for (auto& c : corners) c += shift;
    }
    painter.quad(image_, corners, color_, 1.0f);
}

}  // namespace engine
