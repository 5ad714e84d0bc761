#pragma once
#include "engine/core/Color.h"
#include "engine/core/SceneSystem.h"
#include "engine/render/ScreenLayer.h"
#include "engine/render/Sprite.h"
#include <glm/mat3x3.hpp>
#include <vector>

namespace engine {

// One sprite to draw in the world. `transform` maps sprite space (world units,
// the pivot at the origin, x right, y up) to world space: usually the object's
// Transform::localToWorld(), times a local scale for particles.
struct DrawItem {
    Sprite sprite;
    glm::mat3 transform{1.0f};
    Color color;
    int sortingLayer = 0;  // drawn in increasing layer, then increasing order
    int order = 0;
};

// Anything that puts sprites into the world: sprite renderers, particle
// emitters, world text.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void collectDrawItems(std::vector<DrawItem>& out) const = 0;
};

// The scene's drawables, listed by their components on attach and removed on detach.
class DrawList : public SceneSystem {
public:
    explicit DrawList(Scene&) {}
    void add(const Drawable* d) { drawables_.push_back(d); }
    void remove(const Drawable* d) { std::erase(drawables_, d); }
    const std::vector<const Drawable*>& drawables() const { return drawables_; }

    // Every drawable's items in drawing order: by sorting layer, then order, then
    // the order the drawables were listed in (and each one's own item order).
    void collect(std::vector<DrawItem>& out) const;
    static void sortForDrawing(std::vector<DrawItem>& items);

    // Screen-space layers drawn over the world (interface canvases).
    void addScreenLayer(ScreenLayer* layer) { screenLayers_.push_back(layer); }
    void removeScreenLayer(ScreenLayer* layer) { std::erase(screenLayers_, layer); }
    const std::vector<ScreenLayer*>& screenLayers() const { return screenLayers_; }

private:
    std::vector<const Drawable*> drawables_;
    std::vector<ScreenLayer*> screenLayers_;
};

}  // namespace engine
