#include "engine/input/ButtonState.h"

namespace engine {

void ButtonState::press() {
    if (raw_) return;  // key repeat and duplicate events change nothing
    raw_ = true;
    pressed_ = true;
}

void ButtonState::release() {
    if (!raw_) return;
    raw_ = false;
    released_ = true;
}

void ButtonState::advance() {
    down_ = up_ = false;
    if (!held_) {
        if (!pressed_) return;
        down_ = held_ = true;
        pressed_ = false;
        // A tap that already ended is shown released on the next frame.
        released_ = !raw_;
        return;
    }
    if (!released_) {
        pressed_ = false;
        return;
    }
    if (raw_) {
        down_ = true;  // let go and pressed again within one frame: a fresh press
    } else {
        up_ = true;
        held_ = false;
    }
    pressed_ = released_ = false;
}

}  // namespace engine
