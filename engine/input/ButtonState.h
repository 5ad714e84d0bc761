#pragma once

namespace engine {

// One on/off input (a key, a mouse or controller button, a scripted control)
// as events change it between frames and as the current frame sees it. A press
// and a release that both land between two frames still show as one frame held
// (went down) and the next released (went up), so a quick tap is never lost.
class ButtonState {
public:
    // Event side: called as the input arrives.
    void press();
    void release();
    // Publishes what happened since the previous call as this frame's state.
    void advance();

    bool held() const { return held_; }
    bool wentDown() const { return down_; }
    bool wentUp() const { return up_; }

private:
    bool raw_ = false;       // the device's state right now
    bool pressed_ = false;   // a press arrived since the last advance
    bool released_ = false;  // a release arrived (or is still to be shown)
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
};

}  // namespace engine
