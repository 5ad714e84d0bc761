/*
 * Holds what is needed to draw one sprite and hands it over as a DrawItem on request. The setters
 * only store values; a change shows the next time collectDrawItems runs, with no need to register
 * again.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws one sprite at its object's transform (a negative scale flips it).
class SpriteRenderer : public Component, public Drawable {
public:
    // Binds the private fields to their names in data.
    static void describe(ClassBuilder<SpriteRenderer>& b);

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }
    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void attached() override;
    void detached() override;
    void collectDrawItems(std::vector<DrawItem>& out) const override;

private:
    // While empty, the component stays registered but yields no item.
    Sprite sprite_;
    Color color_;
    // Compared before order_, so a higher order cannot lift a sprite above a higher layer.
    int sortingLayer_ = 0;
    int order_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
