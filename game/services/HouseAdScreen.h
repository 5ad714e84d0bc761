#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include <functional>
#include <vector>

namespace engine {
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

// The full-screen house ad: an animated creative with a countdown. A rewarded
// video closed before its end is skipped; an interstitial can be closed at once.
class HouseAdScreen : public engine::Behaviour {
public:
    engine::Object* screen = nullptr;  // the overlay shown while an ad plays
    engine::UiImage* frameImage = nullptr;
    engine::UiText* countdown = nullptr;

    static void describe(engine::ClassBuilder<HouseAdScreen>& b);
    void awake() override;
    void update() override;

    // `done(true)` when a rewarded video ran to its end, `done(false)` when it was closed first.
    void play(std::vector<engine::Sprite> frames, float fps, float seconds, bool rewarded,
              std::function<void(bool completed)> done);
    void Close();
    bool playing() const { return playing_; }
    bool rewarded() const { return rewarded_; }

private:
    void finish(bool completed);
    void showCountdown();

    std::vector<engine::Sprite> frames_;
    float fps_ = 6.0f;
    float seconds_ = 15.0f;
    float elapsed_ = 0.0f;
    bool rewarded_ = false;
    bool playing_ = false;
    std::function<void(bool)> done_;
};

}  // namespace game
