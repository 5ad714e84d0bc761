/*
 * Turns sprites and quads into clipped triangles and queues them until the texture changes or
 * flush is called. Each shape first selects its texture, which sends what was queued with the one
 * before, and is then cut to the clip rectangle and added as a fan. With SDL's software renderer,
 * upright single-tint rectangles skip the queue and are drawn at once. Since queued shapes show
 * only after a flush, the last one of a pass must be followed by flush().
 */
#include "engine/render/GeometryBatch.h"
#include "engine/render/TextureCache.h"
#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color toSdlColor(const Color& c) {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128.
    auto byte = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

namespace {

// Mixes position, tint and texture coordinates by the same t, so a corner made by a cut still
// matches the image and colour at that point.
SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mixByte = [t](Uint8 x, Uint8 y) { return Uint8(std::lround(float(x) + (float(y) - float(x)) * t)); };
    return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
            {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
             mixByte(a.color.a, b.color.a)},
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// Keeps the part of `in` where side(v) >= 0; side is linear in position.
template <class Side>
void clipAgainst(const std::vector<SDL_Vertex>& in, std::vector<SDL_Vertex>& out, Side side) {
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % n];
        const float da = side(a), db = side(b);
        if (da >= 0.0f) out.push_back(a);
        // An edge that crosses the border gains a corner where side is zero: with da 3 and db -1,
        // t is 3 / 4. The signs differ here, so da - db is never zero.
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(lerp(a, b, da / (da - db)));
    }
}

// The shoelace formula; the absolute value makes the result the same for either winding.
double area(const SDL_Vertex* v, std::size_t n) {
    double twice = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint& a = v[i].position;
        const SDL_FPoint& b = v[(i + 1) % n].position;
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::abs(twice) * 0.5;
}

}  // namespace

void GeometryBatch::clipPolygon(std::vector<SDL_Vertex>& polygon, glm::vec2 lo, glm::vec2 hi) {
    std::vector<SDL_Vertex> other;
    // Each of the four cuts adds at most one corner to a convex polygon.
    other.reserve(polygon.size() + 4);
    // One pass per border, each reading what the last one wrote; the even number of passes leaves
    // the result in polygon.
    clipAgainst(polygon, other, [&](const SDL_Vertex& v) { return v.position.x - lo.x; });
    clipAgainst(other, polygon, [&](const SDL_Vertex& v) { return hi.x - v.position.x; });
    clipAgainst(polygon, other, [&](const SDL_Vertex& v) { return v.position.y - lo.y; });
    clipAgainst(other, polygon, [&](const SDL_Vertex& v) { return hi.y - v.position.y; });
}

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {
    SDL_RendererInfo info{};
    copyRectangles_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && SDL_strcmp(info.name, "software") == 0;
}

// Returns true when the quad is dealt with, drawn or out of view, and false when the caller must
// queue it as triangles.
bool GeometryBatch::copyRectangle(const SDL_Vertex (&v)[4]) {
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    if (!same(v[0].position.y, v[1].position.y) || !same(v[2].position.y, v[3].position.y) ||
        !same(v[0].position.x, v[3].position.x) || !same(v[1].position.x, v[2].position.x))
        return false;
    for (int i = 1; i < 4; ++i)
        if (SDL_memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    // The image's own corners, so the whole texture is the source.
    static constexpr float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        if (v[i].tex_coord.x != uvs[i][0] || v[i].tex_coord.y != uvs[i][1]) return false;
    const float x0 = std::min(v[0].position.x, v[1].position.x), x1 = std::max(v[0].position.x, v[1].position.x);
    const float y0 = std::min(v[0].position.y, v[3].position.y), y1 = std::max(v[0].position.y, v[3].position.y);
    // True rather than false, so the caller does not go on to clip and queue a quad that adds
    // nothing.
    if (x1 < clipLo_.x || y1 < clipLo_.y || x0 > clipHi_.x || y0 > clipHi_.y || x1 - x0 <= 0.0f || y1 - y0 <= 0.0f)
        return true;  // nothing of it shows
    // The copy goes to SDL at once, so triangles queued earlier must be sent first to stay beneath
    // it.
    flush();
    int flip = SDL_FLIP_NONE;
    if (v[1].position.x < v[0].position.x) flip |= SDL_FLIP_HORIZONTAL;
    if (v[0].position.y < v[3].position.y) flip |= SDL_FLIP_VERTICAL;  // the image's bottom drawn on top
    SDL_Texture* texture = texture_;
    const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (texture) {
        // The tint is state of the shared texture, so it is set for this copy and put back to
        // white and opaque right after.
        SDL_SetTextureColorMod(texture, v[0].color.r, v[0].color.g, v[0].color.b);
        SDL_SetTextureAlphaMod(texture, v[0].color.a);
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawColor(renderer_, v[0].color.r, v[0].color.g, v[0].color.b, v[0].color.a);
        SDL_RenderFillRectF(renderer_, &dst);
    }
    ++calls_;
    // Only the part inside the clip rectangle is counted: x from -10 to 30 with the clip starting
    // at 0 counts as 30 wide.
    const float cx0 = std::max(x0, clipLo_.x), cx1 = std::min(x1, clipHi_.x);
    const float cy0 = std::max(y0, clipLo_.y), cy1 = std::min(y1, clipHi_.y);
    pixels_ += double(cx1 - cx0) * double(cy1 - cy0);
    return true;
}

void GeometryBatch::setScreenSize(glm::vec2 size) {
    // The clip is reset only when the size really changes, so passing the same size again keeps a
    // clip set by setClip.
    if (size != screenSize_) clipLo_ = {0.0f, 0.0f}, clipHi_ = size;
    screenSize_ = size;
}

void GeometryBatch::use(SDL_Texture* texture) {
    if (texture != texture_) {
        // flush draws with texture_, so it has to run before the new texture is stored.
        flush();
        texture_ = texture;
    }
}

void GeometryBatch::polygon(const SDL_Vertex* corners, int count) {
    bool inside = true;
    for (int i = 0; i < count && inside; ++i)
        inside = corners[i].position.x >= clipLo_.x && corners[i].position.x <= clipHi_.x &&
                 corners[i].position.y >= clipLo_.y && corners[i].position.y <= clipHi_.y;
    const SDL_Vertex* v = corners;
    std::size_t n = std::size_t(count);
    // Shapes wholly inside skip the copy into scratch_, which is reused to save allocations.
    if (!inside) {
        scratch_.assign(corners, corners + count);
        clipPolygon(scratch_, clipLo_, clipHi_);
        v = scratch_.data();
        n = scratch_.size();
    }
    if (n < 3) return;
    const double covered = area(v, n);
    // Flat or collapsed shapes cover nothing and are left out of the batch.
    if (covered <= 0.0) return;
    pixels_ += covered;
    // Indices count from the start of the whole batch, so each fan is shifted by the vertices
    // already queued: four corners at base 10 give 10 11 12 and 10 12 13.
    const int base = int(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + n);
    for (int i = 1; i + 1 < int(n); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void GeometryBatch::triangles(const Sprite& sprite, std::span<const PaintVertex> vertices, std::span<const int> indices,
                              float pixelsPerUnit) {
    use(textures_.get(sprite, pixelsPerUnit));
    static constexpr int quadIndices[6] = {0, 1, 2, 0, 2, 3};
    // This index pattern is the one Painter::quad sends; other meshes, and quads that
    // copyRectangle declines, go on to the triangle loop.
    if (copyRectangles_ && vertices.size() == 4 && std::equal(indices.begin(), indices.end(), quadIndices, quadIndices + 6)) {
        SDL_Vertex corners[4];
        for (int k = 0; k < 4; ++k) {
            const PaintVertex& p = vertices[std::size_t(k)];
            corners[k] = {{p.position.x, p.position.y}, toSdlColor(p.color), {p.uv.x, p.uv.y}};
        }
        if (copyRectangle(corners)) return;
    }
    // One or two indices left over at the end form no triangle and are ignored.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        SDL_Vertex corners[3];
        for (int k = 0; k < 3; ++k) {
            const PaintVertex& p = vertices[std::size_t(indices[t + std::size_t(k)])];
            corners[k] = {{p.position.x, p.position.y}, toSdlColor(p.color), {p.uv.x, p.uv.y}};
        }
        polygon(corners, 3);
    }
}

void GeometryBatch::quad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    use(texture);
    if (copyRectangles_ && copyRectangle(corners)) return;
    polygon(corners, 4);
}

void GeometryBatch::flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
        ++calls_;
    }
    // Emptied but texture_ stays, so more shapes with the same texture can follow without another
    // use().
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
