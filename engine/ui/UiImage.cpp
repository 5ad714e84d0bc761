/*
 * Draws an interface image in one of two ways. Normally the fill's unit shape supplies the texture
 * coordinates while the same shape, mapped into the frame, supplies the positions. A sliced sprite
 * without a fill is drawn as a grid of nine cells instead. Both ways pass the frame's transform
 * over the points and end in one call to the painter.
 */
#include "engine/ui/UiImage.h"
#include "engine/render/Painter.h"
#include <algorithm>
#include <vector>

namespace engine {

void UiImage::describe(ClassBuilder<UiImage>& b) {
    b.field("sprite", &UiImage::sprite_)
        .field("color", &UiImage::color_)
        .field("fillMethod", &UiImage::fillMethod_)
        .field("fillOrigin", &UiImage::fillOrigin_)
        .field("fillClockwise", &UiImage::fillClockwise_)
        .field("fillAmount", &UiImage::fillAmount_)
        .field("preserveAspect", &UiImage::preserveAspect_)
        .field("blocksTouches", &UiImage::blocksTouches_)
        .field("slice", &UiImage::slice_)
        .operation("SetFillAmount", &UiImage::setFillAmount);
}

void UiImage::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

FillShape UiImage::shapeIn(const UiFrame& frame) const {
    glm::vec2 lo = frame.min, hi = frame.max;
    if (preserveAspect_ && sprite_ && sprite_->size.x > 0.0f && sprite_->size.y > 0.0f) {
        const glm::vec2 box = hi - lo;
        // The smaller ratio makes the sprite fit both ways: a 2 by 1 sprite in a 100 by 100 box
        // gets k = 50 and becomes 100 by 50, moved up by 25 to sit centred.
        const float k = std::min(box.x / sprite_->size.x, box.y / sprite_->size.y);
        const glm::vec2 fitted = sprite_->size * k;
        lo += (box - fitted) * 0.5f;
        hi = lo + fitted;
    }
    FillShape shape = fillShape(fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
    for (glm::vec2& p : shape.points) p = lo + p * (hi - lo);
    return shape;
}

void UiImage::paint(Painter& painter, const UiFrame& frame) const {
    // The button's tint multiplies the colour, alpha included, and leaves color_ itself untouched.
    const Color c{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    if (c.a <= 0.0f) return;
    if (slice_ > 0.0f && sprite_ && fillMethod_ == FillMethod::None) {
        paintSliced(painter, frame, c);
        return;
    }
    // Must use the same fill settings as shapeIn, because the vertices below pair unit and shape
    // points by index.
    const FillShape unit = fillShape(fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
    if (unit.indices.empty()) return;
    const FillShape shape = shapeIn(frame);

    std::vector<PaintVertex> vertices;
    vertices.reserve(shape.points.size());
    for (size_t i = 0; i < shape.points.size(); ++i)
        vertices.push_back({frame.screenPoint(shape.points[i]), {unit.points[i].x, 1.0f - unit.points[i].y}, c});

    float pixelsPerUnit = 100.0f;
    if (sprite_) {
        const glm::vec2 shown = (frame.max - frame.min) * frame.scale;
        // The small floor keeps a sprite with a zero side from dividing by zero.
        pixelsPerUnit = std::max(shown.x / std::max(sprite_->size.x, 1e-4f), shown.y / std::max(sprite_->size.y, 1e-4f));
    }
    painter.triangles(sprite_, vertices, shape.indices, pixelsPerUnit);
}

void UiImage::paintSliced(Painter& painter, const UiFrame& frame, Color c) const {
    // Sprite pixels are reference pixels here: one world unit of the sprite is 100 of them.
    const glm::vec2 spritePx = sprite_->size * 100.0f;
    const glm::vec2 lo = frame.min, hi = frame.max;
    // Borders shrink together when the rectangle is smaller than both of them.
    const float fit = std::min({1.0f, (hi.x - lo.x) / (2.0f * slice_), (hi.y - lo.y) / (2.0f * slice_)});
    // With a slice of 20 in a rectangle 30 wide and taller than 40, fit is 0.75 and the border 15,
    // so the two borders just meet. A negative size gives a border of 0.
    const float b = slice_ * std::max(fit, 0.0f);
    const float xs[4] = {lo.x, lo.x + b, hi.x - b, hi.x};
    const float ys[4] = {lo.y, lo.y + b, hi.y - b, hi.y};
    // Uses the full slice_ rather than the shrunk b, so a squeezed border still shows all of its
    // artwork. On a sprite 100 pixels wide a slice of 20 cuts at 0.2 and 0.8.
    const float us[4] = {0.0f, slice_ / spritePx.x, 1.0f - slice_ / spritePx.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - slice_ / spritePx.y, slice_ / spritePx.y, 0.0f};  // image rows run down

    std::vector<PaintVertex> vertices;
    vertices.reserve(16);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) vertices.push_back({frame.screenPoint({xs[i], ys[j]}), {us[i], vs[j]}, c});
    std::vector<int> indices;
    indices.reserve(54);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Vertices are stored in rows of four, so a + 4 is the one above a. Cell i = 2, j = 1
            // has a = 6 and uses 6, 7, 11 and 6, 11, 10.
            const int a = j * 4 + i;
            indices.insert(indices.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
        }
    painter.triangles(sprite_, vertices, indices, 100.0f * frame.scale);
}

}  // namespace engine
