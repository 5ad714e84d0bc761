/*
 * Turns the time left into an image fill: 4 s started at 10 show 0.75 at 11.
 */
#include "game/play/CooldownSlot.h"
#include "engine/ui/UiImage.h"

namespace game {

void CooldownSlot::start(float t, float now) {
    duration_ = t;
    running_ = true;
    endTime_ = now + t;
}

void CooldownSlot::step(float now) {
    if (!running_) return;
    // A duration of zero or less empties the slot on its first step instead of dividing by it.
    fraction_ = duration_ > 0 ? (endTime_ - now) / duration_ : 0.0f;
    if (fraction_ > 0) {
        fill(fraction_);
        return;
    }
    fill(0.0f);
    running_ = false;
}

void CooldownSlot::fill(float v) {
    if (image_) image_->setFillAmount(v);
}

}  // namespace game
