#pragma once

namespace engine {
class UiImage;
}

namespace game {

// One of the four skill cooldown displays on the HUD (dash, shuriken,
// transformation, disguise time): a radial image that empties as the time
// runs out. It works on the level play controller's own fields for the slot,
// which keep their names there.
class CooldownSlot {
public:
    CooldownSlot(bool& running, float& endTime, float& duration, float& fraction, engine::UiImage*& image)
        : running_(running), endTime_(endTime), duration_(duration), fraction_(fraction), image_(image) {}

    // Runs for `t` seconds from `now`; a new start while running restarts it.
    void start(float t, float now);
    // The fill from the time left; the slot stops once it has run out. Game
    // time stands still while paused, so the display freezes with it.
    void step(float now);
    void fill(float v);
    void stop() { running_ = false; }

private:
    bool& running_;
    float& endTime_;
    float& duration_;
    float& fraction_;
    engine::UiImage*& image_;
};

}  // namespace game
