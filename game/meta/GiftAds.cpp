#include "game/meta/GiftAds.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

namespace {

// Stand-in until the advertising orchestrator is built: no video is ever ready.
class NoGiftAds : public GiftAds {
public:
    bool GiftAdReady() const override { return false; }
    void ShowFullAD(int) override {}
};

}  // namespace

GiftAds& GiftAds::find(engine::Scene& scene) {
    static NoGiftAds standIn;
    if (engine::Object* holder = scene.find(kObjectName))
        if (auto* ads = holder->getComponent<GiftAds>()) return *ads;
    return standIn;
}

}  // namespace game
