/*
 * Plays one ad at a time over the game. play() stores the frames and the callback, update()
 * advances picture and countdown, and either the end of the time or Close() leads to finish(),
 * which hides the overlay and reports once.
 */
#include "game/services/HouseAdScreen.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include <cmath>

namespace game {

void HouseAdScreen::describe(engine::ClassBuilder<HouseAdScreen>& b) {
    b.field("screen", &HouseAdScreen::screen)
        .field("frameImage", &HouseAdScreen::frameImage)
        .field("countdown", &HouseAdScreen::countdown)
        .operation("Close", &HouseAdScreen::Close);
}

void HouseAdScreen::awake() {
    if (screen) screen->setActive(false);
}

void HouseAdScreen::play(std::vector<engine::Sprite> frames, float fps, float seconds, bool rewarded,
                         std::function<void(bool)> done) {
    // A refused call drops its callback without calling it.
    if (playing_ || frames.empty()) return;
    frames_ = std::move(frames);
    fps_ = fps > 0.0f ? fps : 6.0f;
    seconds_ = seconds;
    rewarded_ = rewarded;
    elapsed_ = 0.0f;
    playing_ = true;
    done_ = std::move(done);
    if (frameImage) frameImage->setSprite(frames_.front());
    showCountdown();
    if (screen) screen->setActive(true);
}

void HouseAdScreen::showCountdown() {
    if (!countdown) return;
    // Rounded up, so 14.8 s left shows 15.
    const int left = std::max(0, int(std::ceil(seconds_ - elapsed_)));
    countdown->setText(rewarded_ ? "Reward in " + std::to_string(left) + " s" : std::to_string(left));
}

void HouseAdScreen::update() {
    if (!playing_) return;
    // Ads run on real time: a paused game still counts down.
    elapsed_ += time().unscaledDelta();
    // The frames loop: at 2.5 s and 6 fps, step 15 of a 10-frame ad shows frame 5.
    if (frameImage) frameImage->setSprite(frames_[std::size_t(elapsed_ * fps_) % frames_.size()]);
    showCountdown();
    if (elapsed_ >= seconds_) finish(true);
}

void HouseAdScreen::Close() {
    if (playing_) finish(false);
}

void HouseAdScreen::finish(bool completed) {
    playing_ = false;
    if (screen) screen->setActive(false);
    // Moved out first, so the callback may call play() again.
    if (auto done = std::move(done_)) done(completed && rewarded_);
}

}  // namespace game
