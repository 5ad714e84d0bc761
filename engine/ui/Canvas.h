#pragma once
#include "engine/core/Component.h"
#include "engine/data/Codecs.h"
#include "engine/render/ScreenLayer.h"
#include "engine/ui/UiRect.h"
#include <array>

namespace engine {

// How a canvas's reference resolution is fitted to the screen.
//   MatchHeight: the reference height fills the view's height; a wider screen
//     shows more reference pixels across (the HUD's corners move apart, its
//     elements keep their size). The game's canvases use this.
//   MatchWidth: the same across.
//   Expand: the whole reference rectangle fits (the smaller of the two scales).
//   Shrink: the reference rectangle covers the view (the larger scale).
enum class CanvasScale { MatchHeight, MatchWidth, Expand, Shrink };

template <>
struct EnumNames<CanvasScale> {
    static constexpr std::array names{"MatchHeight", "MatchWidth", "Expand", "Shrink"};
};

// The root of an interface: its object's descendants with UiRects are laid out
// in the camera's view rectangle (see Camera) and drawn over the world, in
// increasing `sortOrder`, parents before children and children in order. A
// Canvas further down the tree starts a separate interface of its own.
// With `safeArea` set, the canvas's rectangle is the usable part of the view
// (SafeArea): corners and edges its elements are pinned to stay clear of a
// notch or a gesture bar, at the same scale. Panels that must cover the whole
// view (backdrops, fades) sit on canvases without it.
class Canvas : public Component, public ScreenLayer {
public:
    static void describe(ClassBuilder<Canvas>& b);

    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
    CanvasScale scaleMode() const { return scaleMode_; }
    void setScaleMode(CanvasScale m) { scaleMode_ = m; }
    int sortOrder() const override { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }
    bool safeArea() const { return safeArea_; }
    void setSafeArea(bool inside) { safeArea_ = inside; }

    // Screen pixels per reference pixel on a view of this size.
    float scaleFor(glm::vec2 viewSize) const;
    // The canvas's own rectangle on a screen of this size.
    UiFrame rootFrame(glm::vec2 screenSize) const;
    // The whole screen, one reference pixel per pixel (for elements without a canvas).
    static UiFrame screenFrame(glm::vec2 screenSize);

    void paint(Painter& painter) override;
    void attached() override;
    void detached() override;

private:
    void paintTree(Object& object, const UiFrame& frame, Painter& painter);

    glm::vec2 referenceResolution_{1920.0f, 1080.0f};
    CanvasScale scaleMode_ = CanvasScale::MatchHeight;
    int sortOrder_ = 0;
    bool safeArea_ = false;
};

}  // namespace engine
