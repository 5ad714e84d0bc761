#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"
#include <string>

namespace engine {

// Text in the world at its object's transform (floating "+5" and "Critical"
// numbers). `size` is the font's size in world units; `alignment` says where
// the object's origin sits on the text. The text's image is made again only
// when the text, size, style or alignment change; the colour is a tint.
class TextMesh : public Component, public Drawable {
public:
    // Pixels of the text's image per world unit (sharp up to about 4K screens).
    static constexpr float kPixelsPerUnit = 128.0f;

    static void describe(ClassBuilder<TextMesh>& b);

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float size() const { return size_; }
    void setSize(float size) { size_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }
    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }
    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }

    // The text's current image (made on demand).
    const Sprite& image() const;

    void attached() override;
    void detached() override;
    void collectDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::string text_;
    Color color_;
    float size_ = 0.6f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = true;
    int sortingLayer_ = 0;
    int order_ = 0;

    // What the cached image shows.
    mutable Sprite image_;
    mutable std::string shownText_;
    mutable float shownSize_ = 0.0f;
    mutable bool shownBold_ = false;
    mutable TextAnchor shownAlignment_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
