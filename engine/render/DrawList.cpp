/*
 * Gathers the listed drawables' sprites into the caller's vector and sorts them for drawing.
 */
#include "engine/render/DrawList.h"
#include <algorithm>

namespace engine {

void DrawList::collect(std::vector<DrawItem>& out) const {
    out.clear();
    for (const Drawable* d : drawables_) d->collectDrawItems(out);
    sortForDrawing(out);
}

void DrawList::sortForDrawing(std::vector<DrawItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        // Layer 0 with order 9 comes before layer 1 with order 0.
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        return a.order < b.order;
    });
}

}  // namespace engine
