/*
 * Draws world text by turning it into a sprite, which then goes through the DrawList like any
 * other. collectDrawItems calls image, which renders through the Font service only when the cached
 * picture no longer matches the fields.
 */
#include "engine/render/TextMesh.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include <cmath>

namespace engine {

void TextMesh::describe(ClassBuilder<TextMesh>& b) {
    b.field("text", &TextMesh::text_)
        .field("color", &TextMesh::color_)
        .field("size", &TextMesh::size_)
        .field("alignment", &TextMesh::alignment_)
        .field("bold", &TextMesh::bold_)
        .field("sortingLayer", &TextMesh::sortingLayer_)
        .field("order", &TextMesh::order_);
}

void TextMesh::attached() { scene().system<DrawList>().add(this); }

void TextMesh::detached() { scene().system<DrawList>().remove(this); }

const Sprite& TextMesh::image() const {
    // Colour is absent here because it travels with the draw item. Alignment is included because
    // both the line layout and the sprite's pivot depend on it. An empty image never matches, so a
    // failed render is tried again on the next call.
    if (image_ && text_ == shownText_ && size_ == shownSize_ && bold_ == shownBold_ && alignment_ == shownAlignment_)
        return image_;
    shownText_ = text_;
    shownSize_ = size_;
    shownBold_ = bold_;
    shownAlignment_ = alignment_;
    image_ = {};
    // The default size of 0.6 gives 76.8, rounded to 77 pixels.
    const int px = int(std::lround(size_ * kPixelsPerUnit));
    if (text_.empty() || px <= 0) return image_;
    auto pixels = engine().service<Font>().render(text_, bold_ ? FontStyle::Bold : FontStyle::Regular, px,
                                                  horizontalOf(alignment_));
    // Passing the same density used for px cancels it out: a 256 pixel wide image is 2 units wide.
    if (pixels) image_ = Sprite::fromPixels("text \"" + text_ + "\"", std::move(pixels), kPixelsPerUnit, anchorPivot(alignment_));
    return image_;
}

void TextMesh::collectDrawItems(std::vector<DrawItem>& out) const {
    if (!object().activeInHierarchy() || text_.empty()) return;
    const Sprite& sprite = image();
    if (!sprite) return;
    out.push_back({sprite, transform().localToWorld(), color_, sortingLayer_, order_});
}

}  // namespace engine
