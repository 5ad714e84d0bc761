#pragma once
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace game {

// The look of one terrain shape: its world's ground art filling the shape and a
// strip of grass, moss, snow or embers along every edge that faces up.
class TerrainArt : public engine::Component, public engine::Drawable {
public:
    std::string world = "truc";
    std::vector<glm::vec2> points;  // the shape's outline, local to its object
    bool open = false;              // a polyline: only its top strip is drawn

    static void describe(engine::ClassBuilder<TerrainArt>& b);
    void attached() override;
    void detached() override;
    void collectDrawItems(std::vector<engine::DrawItem>& out) const override;

    static constexpr int kSortingLayer = 10;

private:
    void buildItems() const;
    // The lowest and highest y of the outline along a vertical line.
    glm::vec2 span(float x) const;
    mutable std::vector<engine::DrawItem> items_;  // in local space, built on first draw
    mutable bool built_ = false;
};

}  // namespace game
