#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/UiRect.h"
#include <string>

namespace engine {

class Painter;

// A text in its element's rectangle, placed by `alignment`; `fontSize` is in
// reference pixels. The text is rendered at the pixel size it is shown at, again
// only when the text, size, style or the screen's scale change. It is not
// clipped to the rectangle; with `wrap` its lines break at the rectangle's width.
class UiText : public Component {
public:
    static void describe(ClassBuilder<UiText>& b);

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool bold() const { return bold_; }
    void setBold(bool bold) { bold_ = bold; }

    void paint(Painter& painter, const UiFrame& frame);
    // The text's image as last painted.
    const Sprite& image() const { return image_; }

private:
    std::string text_;
    float fontSize_ = 40.0f;
    Color color_;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = false;
    bool wrap_ = false;

    Sprite image_;
    std::string shownText_;
    int shownPixels_ = 0;
    int shownWrap_ = 0;
    bool shownBold_ = false;
    TextAnchor shownAlignment_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
