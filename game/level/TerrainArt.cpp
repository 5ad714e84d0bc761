#include "game/level/TerrainArt.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteCache.h"
#include <algorithm>
#include <cmath>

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

void TerrainArt::buildItems() const {
    built_ = true;
    items_.clear();
    auto& sprites = engine().service<engine::SpriteCache>();
    const engine::Sprite fill = sprites.get("terrain/" + world + "/fill");
    const engine::Sprite top = sprites.get("terrain/" + world + "/top");
    if (points.size() < 2) return;

    // Fill: unit tiles over the shape's bounding cells whose centre lies inside it.
    if (!open && points.size() >= 3) {
        glm::vec2 lo = points[0], hi = points[0];
        for (glm::vec2 p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
        auto inside = [&](glm::vec2 q) {
            bool in = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const glm::vec2 a = points[i], b = points[j];
                if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        };
        for (float y = std::floor(lo.y); y < hi.y; y += 1.0f)
            for (float x = std::floor(lo.x); x < hi.x; x += 1.0f) {
                const glm::vec2 centre{x + 0.5f, y + 0.5f};
                if (inside(centre)) items_.push_back({fill, placed(centre, 0.0f, {1.0f, 1.0f}), {}, kSortingLayer, 0});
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
