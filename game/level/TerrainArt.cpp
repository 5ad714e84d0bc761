#include "game/level/TerrainArt.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteCache.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

void TerrainArt::describe(engine::ClassBuilder<TerrainArt>& b) {
    b.field("world", &TerrainArt::world).field("points", &TerrainArt::points).field("open", &TerrainArt::open);
}

void TerrainArt::attached() { scene().system<engine::DrawList>().add(this); }
void TerrainArt::detached() { scene().system<engine::DrawList>().remove(this); }

namespace {
glm::mat3 placed(glm::vec2 at, float radians, glm::vec2 scale) {
    const float c = std::cos(radians), s = std::sin(radians);
    return glm::mat3(c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, at.x, at.y, 1);
}
}  // namespace

glm::vec2 TerrainArt::span(float x) const {
    // Where a vertical line at x enters and leaves the outline.
    float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2 a = points[j], b = points[i];
        if (x < std::min(a.x, b.x) - 1e-4f || x > std::max(a.x, b.x) + 1e-4f) continue;
        const float y = std::abs(b.x - a.x) < 1e-6f ? std::max(a.y, b.y)
                                                    : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        bottom = std::min(bottom, std::abs(b.x - a.x) < 1e-6f ? std::min(a.y, b.y) : y);
        top = std::max(top, y);
    }
    return {bottom, top};
}

void TerrainArt::buildItems() const {
    built_ = true;
    items_.clear();
    auto& sprites = engine().service<engine::SpriteCache>();
    const engine::Sprite fill = sprites.get("terrain/" + world + "/fill");
    const engine::Sprite top = sprites.get("terrain/" + world + "/top");
    if (points.size() < 2) return;

    // Fill: unit-wide columns from the shape's top down to its bottom, each a
    // stack of tiles sheared to follow the top edge, so slopes are filled too.
    if (!open && points.size() >= 3) {
        float lo = points[0].x, hi = points[0].x;
        for (glm::vec2 p : points) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        for (float x0 = std::floor(lo); x0 < hi; x0 += 1.0f) {
            const float xa = std::max(x0, lo), xb = std::min(x0 + 1.0f, hi);
            if (xb - xa < 1e-3f) continue;
            const glm::vec2 a = span(xa), b = span(xb);  // (bottom, top) at each side
            const float bottom = std::min(a.x, b.x);
            for (int k = 0;; ++k) {
                // The last tile reaches the bottom under its higher corner too,
                // so no sliver of sky shows beneath a slope.
                const float h = std::min(1.0f, std::max(a.y, b.y) - float(k) - bottom);
                if (h <= 1e-3f) break;
                const glm::vec2 topLeft{xa, a.y - float(k)}, topRight{xb, b.y - float(k)};
                const glm::vec2 centre = (topLeft + topRight) * 0.5f - glm::vec2(0.0f, h * 0.5f);
                const glm::vec2 along = topRight - topLeft;
                const glm::mat3 sheared(along.x, along.y, 0, 0, h, 0, centre.x, centre.y, 1);
                items_.push_back({fill, sheared, {}, kSortingLayer, 0});
            }
        }
    }
    // Top strips along every edge that faces up (outline drawn counter-clockwise
    // or clockwise: the outward side is found from the shape's winding).
    float area = 0.0f;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += (points[j].x - points[i].x) * (points[j].y + points[i].y);
    const bool counterClockwise = area > 0.0f;
    const size_t edges = open ? points.size() - 1 : points.size();
    for (size_t i = 0; i < edges; ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
        glm::vec2 d = b - a;
        const float length = std::hypot(d.x, d.y);
        if (length < 1e-3f) continue;
        glm::vec2 outward = counterClockwise ? glm::vec2(d.y, -d.x) / length : glm::vec2(-d.y, d.x) / length;
        if (open) outward = d.x >= 0 ? glm::vec2(-d.y, d.x) / length : glm::vec2(d.y, -d.x) / length;
        if (outward.y < 0.5f) continue;
        // Lay the strip left to right along the edge, in unit pieces.
        glm::vec2 from = d.x >= 0 ? a : b;
        glm::vec2 along = (d.x >= 0 ? d : -d) / length;
        const float angle = std::atan2(along.y, along.x);
        const int pieces = std::max(1, int(std::round(length)));
        const float pieceLength = length / float(pieces);
        for (int k = 0; k < pieces; ++k) {
            const glm::vec2 centre = from + along * (pieceLength * (float(k) + 0.5f)) - outward * 0.5f;
            items_.push_back({top, placed(centre, angle, {pieceLength, 1.0f}), {}, kSortingLayer, 1});
        }
    }
}

void TerrainArt::collectDrawItems(std::vector<engine::DrawItem>& out) const {
    if (!object().activeInHierarchy()) return;
    if (!built_) buildItems();
    const glm::mat3 world = transform().localToWorld();
    for (const auto& item : items_) {
        engine::DrawItem placedItem = item;
        placedItem.transform = world * item.transform;
        out.push_back(placedItem);
    }
}

}  // namespace game
