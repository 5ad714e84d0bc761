#pragma once
#include <string>

namespace engine {
class Scene;
}

namespace game {

// The main menu's view of the advertising orchestrator's rewarded-video gift.
//
// SEAM: the orchestrator (a component on the persistent object "AdController")
// implements this; until it exists the menu talks to a stand-in that never has
// a video ready, so the free-gift button stays hidden and nothing is shown.
class GiftAds {
public:
    virtual ~GiftAds() = default;
    // A rewarded video is ready on at least one network.
    virtual bool GiftAdReady() const = 0;
    // Shows the first ready rewarded video; `lv` is the reward target (0: the menu's gift).
    virtual void ShowFullAD(int lv) = 0;

    // The gift source on the object named "AdController", or the stand-in.
    static GiftAds& find(engine::Scene& scene);
    static constexpr const char* kObjectName = "AdController";
};

}  // namespace game
