/*
 * Carries collider outlines into body space, cleans them and creates Box2D fixtures, appending
 * each to the target's output list. Boxes and polygons end in convex(), the last filter before
 * Box2D's hull code, while circles and edges build their shapes directly; all of them finish in
 * add(). One call can append no fixture, when the shape is too small, or several, when a polygon
 * has to be cut into triangles.
 */
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/PhysicsBody.h"
#include <algorithm>
#include <array>
#include <box2d/box2d.h>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {
// Positive when b points counter-clockwise from a; the winding, convexity and ear tests all rest
// on this sign.
float cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum, positive for counter-clockwise outlines. The square (0,0), (1,0), (1,1), (0,1)
// adds 0 + 1 + 1 + 0, and half of that is its area, 1.
float signedArea(const std::vector<glm::vec2>& p) {
    float a = 0.0f;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
    return 0.5f * a;
}

// Counter-clockwise and convex (collinear runs allowed).
bool isConvexCcw(const std::vector<glm::vec2>& p) {
    const size_t n = p.size();
    // The small negative tolerance keeps rounding on a straight run from passing for a reflex
    // corner.
    for (size_t i = 0; i < n; ++i)
        if (cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < -1e-7f) return false;
    return true;
}

// Expects a, b, c counter-clockwise; points on the border count as inside.
bool insideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return cross(b - a, p - a) >= 0.0f && cross(c - b, p - b) >= 0.0f && cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
std::vector<std::array<glm::vec2, 3>> triangulate(std::vector<glm::vec2> p) {
    std::vector<std::array<glm::vec2, 3>> out;
    // Each pass erases one vertex, whether an ear or a flat one, so n vertices take n - 3 passes.
    // The cap sits well above that: 33 for 5 vertices, which need 2.
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        const size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i
            // = 0.
            glm::vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (cross(b - a, c - b) <= 0.0f) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                // A vertex at the same position as a corner is passed over, because the border
                // counts as inside and it would block a valid ear.
                if (p[k] != a && p[k] != b && p[k] != c && insideTriangle(p[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Not simple, or only flat corners left: drop one flat vertex and go on.
            size_t flat = 0;
            float best = INFINITY;
            for (size_t i = 0; i < n; ++i) {
                // This is twice the area of the corner's triangle, so the vertex dropped is the
                // one that changes the outline's area least.
                float c = std::abs(cross(p[i] - p[(i + n - 1) % n], p[(i + 1) % n] - p[i]));
                if (c < best) best = c, flat = i;
            }
            p.erase(p.begin() + long(flat));
        }
    }
    if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
    return out;
}

void add(const FixtureTarget& target, const b2Shape& shape) {
    // The base definition is shared by every fixture of the target, so it is copied before the
    // shape is set. CreateFixture clones the shape, which lets callers pass a local.
    b2FixtureDef def = target.base;
    def.shape = &shape;
    target.out.push_back(target.body.CreateFixture(&def));
}
}  // namespace

ShapeBuilder::ShapeBuilder(const FixtureTarget& target, const glm::mat3& toBody) : target_(target), toBody_(toBody) {}

glm::vec2 ShapeBuilder::toBody(glm::vec2 p) const {
    glm::vec3 q = toBody_ * glm::vec3(p, 1.0f);
    return {q.x, q.y};
}

void ShapeBuilder::circle(glm::vec2 center, float radius) {
    // A Box2D circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under
    // scales 2 and 3 becomes 1.5.
    const float scale = std::max(glm::length(glm::vec2(toBody_[0])), glm::length(glm::vec2(toBody_[1])));
    const float r = std::abs(radius) * scale;
    if (r < b2_linearSlop) return;
    b2CircleShape shape;
    glm::vec2 c = toBody(center);
    shape.m_p.Set(c.x, c.y);
    shape.m_radius = r;
    add(target_, shape);
}

void ShapeBuilder::box(glm::vec2 center, glm::vec2 size) {
    const glm::vec2 h = glm::abs(size) * 0.5f;
    const glm::vec2 corners[4] = {toBody(center + glm::vec2(-h.x, -h.y)), toBody(center + glm::vec2(h.x, -h.y)),
                                  toBody(center + glm::vec2(h.x, h.y)), toBody(center + glm::vec2(-h.x, h.y))};
    convex(corners, 4);
}

void ShapeBuilder::polygon(const std::vector<glm::vec2>& points) {
    if (points.size() < 3) return;
    std::vector<glm::vec2> p;
    p.reserve(points.size());
    for (glm::vec2 q : points) {
        q = toBody(q);
        // Near-duplicate neighbours are merged after the transform, because the slop is a distance
        // in body space. The loop below does the same across the seam, so an outline that repeats
        // its first point at the end is accepted.
        if (p.empty() || glm::distance(p.back(), q) > b2_linearSlop) p.push_back(q);
    }
    while (p.size() > 1 && glm::distance(p.front(), p.back()) <= b2_linearSlop) p.pop_back();
    if (p.size() < 3) return;
    // Winding is judged after the transform because a mirroring matrix reverses it, and both
    // isConvexCcw and triangulate need counter-clockwise input.
    if (signedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    // A convex outline stays a single fixture only if it fits Box2D's vertex limit; a larger one
    // is cut into triangles like a concave one.
    if (p.size() <= size_t(b2_maxPolygonVertices) && isConvexCcw(p)) {
        convex(p.data(), int(p.size()));
        return;
    }
    for (auto& t : triangulate(std::move(p))) convex(t.data(), 3);
}

void ShapeBuilder::edge(glm::vec2 a, glm::vec2 b) {
    a = toBody(a);
    b = toBody(b);
    if (glm::distance(a, b) <= b2_linearSlop) return;
    b2EdgeShape shape;
    shape.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
    add(target_, shape);
}

// Takes points already in body space. Callers keep count within b2_maxPolygonVertices: 4 for a
// box, 3 for a triangle, and a checked size for a whole polygon.
void ShapeBuilder::convex(const glm::vec2* points, int count) {
    // Box2D asserts on degenerate hulls: weed them out first.
    b2Vec2 v[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        b2Vec2 q(points[i].x, points[i].y);
        bool unique = true;
        // The limit is half of b2_linearSlop, squared to compare with a squared distance.
        for (int k = 0; k < n && unique; ++k) unique = b2DistanceSquared(v[k], q) > 0.25f * b2_linearSlop * b2_linearSlop;
        if (unique) v[n++] = q;
    }
    if (n < 3) return;
    float area = 0.0f;
    for (int i = 0; i < n; ++i) area += b2Cross(v[i], v[(i + 1) % n]);
    // The absolute value accepts either winding: a mirrored box arrives clockwise, and Set builds
    // its own hull from the points.
    if (std::abs(area) * 0.5f < 1e-5f) return;
    b2PolygonShape shape;
    shape.Set(v, n);
    add(target_, shape);
}

}  // namespace engine
