#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiFill.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Painter;

// An image filling its element's rectangle: a sprite (or plain colour without
// one) tinted by `color`. A fill shows only part of it: `fillAmount` 0-1 of a
// bar growing from `fillOrigin`, or of a sweep around the centre starting at
// `fillOrigin` (Top: 12 o'clock), clockwise unless `fillClockwise` is false.
// A cooldown is a dark Radial360 image over the skill icon whose amount runs
// from 1 to 0. With `slice` > 0 (and no fill) the sprite is drawn nine-sliced:
// a border that wide (in the sprite's own pixels, drawn as as many reference
// pixels) keeps its shape at the edges and corners while the middle stretches,
// for rounded panels of any size. `blocksTouches` makes the image stop touches reaching the world
// (a modal panel's backdrop); buttons and sliders always do.
class UiImage : public Component {
public:
    static void describe(ClassBuilder<UiImage>& b);

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool cw) { fillClockwise_ = cw; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool keep) { preserveAspect_ = keep; }
    bool blocksTouches() const { return blocksTouches_; }
    float slice() const { return slice_; }
    void setSlice(float border) { slice_ = border; }

    // A second tint on top of `color`, set by a button on its image.
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }

    // The covered part in this element's own coordinates (its rectangle, or the
    // sprite's shape inside it with preserveAspect), as triangles.
    FillShape shapeIn(const UiFrame& frame) const;
    void paint(Painter& painter, const UiFrame& frame) const;

private:
    void paintSliced(Painter& painter, const UiFrame& frame, Color color) const;

    Sprite sprite_;
    Color color_;
    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Top;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    bool blocksTouches_ = false;
    float slice_ = 0.0f;
    Color tint_;
};

}  // namespace engine
