#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class Store;
}

namespace game {

// Where the player wants one on-screen control: moved from its usual place by
// `offset` (in screen heights, y up), sized and faded.
struct TouchControlPlace {
    glm::vec2 offset{0.0f};
    float size = 1.0f;     // kMinSize-kMaxSize of the usual size
    float opacity = 1.0f;  // kMinOpacity-1 of the usual opacity
    bool operator==(const TouchControlPlace&) const = default;
};

// The player's layout of the touch controls for one shape of screen: phones
// (18:9 to 21:9) and tablets (4:3 to 16:10) keep a layout each, saved in the
// store as a small JSON text under "TouchLayoutPhone" / "TouchLayoutTablet".
// A control the layout does not mention sits where the level puts it.
class TouchLayout {
public:
    enum class Aspect { Phone, Tablet };
    static constexpr std::array<const char*, 6> kControls{"pad", "jump", "throw", "dash", "transform", "check"};
    static constexpr float kMinSize = 0.6f, kMaxSize = 1.6f;
    static constexpr float kMinOpacity = 0.2f;
    // Far enough to reach any corner from any other, no farther.
    static constexpr float kMaxOffset = 2.5f;

    // 16:9 and wider screens lay out as phones.
    static Aspect aspectOf(glm::vec2 screenSize);
    static const char* aspectName(Aspect aspect);
    static std::string storeKey(Aspect aspect);

    // The saved layout; a bad entry is refused with a line in `problems`
    // naming the key, the control and the field, and keeps its usual place.
    static TouchLayout load(const engine::Store& store, Aspect aspect, std::vector<std::string>& problems);
    static TouchLayout parse(const std::string& text, const std::string& source, std::vector<std::string>& problems);
    void save(engine::Store& store, Aspect aspect) const;  // commits
    static void reset(engine::Store& store, Aspect aspect);  // back to the usual places; commits
    std::string toJson() const;

    static int indexOf(const std::string& control);  // -1 when not a control
    TouchControlPlace& place(int index) { return places_.at(size_t(index)); }
    const TouchControlPlace& place(int index) const { return places_.at(size_t(index)); }
    // Keeps a place within its limits.
    static TouchControlPlace clamped(TouchControlPlace p);

    bool operator==(const TouchLayout&) const = default;

private:
    std::array<TouchControlPlace, kControls.size()> places_{};
};

}  // namespace game
