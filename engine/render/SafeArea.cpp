/*
 * Works out which part of the screen is usable by intersecting the game's view with what is left
 * inside the safe insets. rect asks insets afresh on each call, so a simulated value or a changed
 * device value takes effect at once.
 */
#include "engine/render/SafeArea.h"
#include "engine/core/Platform.h"
#include <algorithm>
#include <sstream>

namespace engine {

std::optional<SafeInsets> SafeInsets::parse(const std::string& text) {
    std::istringstream in(text);
    float v[4];
    char comma = 0;
    for (int i = 0; i < 4; ++i) {
        // Extraction skips spaces, so "88, 0, 0, 40" passes too.
        if (i > 0 && (!(in >> comma) || comma != ',')) return std::nullopt;
        if (!(in >> v[i]) || v[i] < 0.0f) return std::nullopt;
    }
    in >> std::ws;
    // Rejects leftovers: "1,2,3,4,5" still holds ",5" here.
    if (!in.eof()) return std::nullopt;
    return SafeInsets{v[0], v[1], v[2], v[3]};
}

SafeInsets SafeArea::insets() const {
    if (simulated_) return *simulated_;
    const platform::Insets d = platform::deviceSafeInsets();
    return {float(d.left), float(d.top), float(d.right), float(d.bottom)};
}

ScreenRect SafeArea::rect(glm::vec2 screenSize) const {
    const SafeInsets in = insets();
    const ScreenRect view = Camera::viewportFor(screenSize);
    // Insets count from the screen's edge, not the view's: a view starting at x = 100 with a left
    // inset of 88 keeps 100.
    const glm::vec2 lo = glm::max(view.origin, glm::vec2(in.left, in.top));
    glm::vec2 hi = glm::min(view.origin + view.size, screenSize - glm::vec2(in.right, in.bottom));
    // Insets that leave nothing keep a sliver rather than turning the view inside out.
    hi = glm::max(hi, lo + glm::vec2(1.0f));
    return {lo, hi - lo};
}

ScreenRect SafeArea::rectOf(Engine& engine, glm::vec2 screenSize) {
    if (auto* safe = engine.findService<SafeArea>()) return safe->rect(screenSize);
    return Camera::viewportFor(screenSize);
}

}  // namespace engine
