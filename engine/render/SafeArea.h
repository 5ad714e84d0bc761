#pragma once
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace engine {

// Screen pixels cut off at each edge of the screen: a notch, rounded corners,
// a gesture bar.
struct SafeInsets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool operator==(const SafeInsets&) const = default;
    // "L,T,R,B" in pixels, e.g. "88,0,0,40"; nothing when the text is not four
    // numbers of 0 or more.
    static std::optional<SafeInsets> parse(const std::string& text);
};

// The part of the screen the player can see and touch. The device reports its
// insets (platform::deviceSafeInsets, kept up to date by the Android activity);
// a test or the command line (--safe-area) may stand in for them. The HUD's
// canvases and the on-screen controls that ask for it stay inside.
class SafeArea : public EngineService {
public:
    explicit SafeArea(Engine&) {}

    // Insets that replace the device's until cleared (nothing).
    void simulate(std::optional<SafeInsets> insets) { simulated_ = insets; }
    SafeInsets insets() const;

    // The usable rectangle of a screen of this size, inside the game's view
    // (Camera::viewportFor): the insets cut into the screen, and the black bars
    // of an unusual aspect ratio are outside anyway.
    ScreenRect rect(glm::vec2 screenSize) const;
    // The usable rectangle for the engine's screen, with no SafeArea service
    // meaning no insets.
    static ScreenRect rectOf(Engine& engine, glm::vec2 screenSize);

private:
    std::optional<SafeInsets> simulated_;
};

}  // namespace engine
