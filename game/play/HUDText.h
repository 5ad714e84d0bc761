#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace game {

class HUDTextChild;

// A pool of floating texts handed out in strict rotation: the oldest item is
// reused even while it is still showing.
class HUDText : public engine::Behaviour {
public:
    engine::Color coinColor;
    engine::Color dmColor;
    engine::Color critColor;
    std::vector<engine::Transform*> coinHUD;  // each with a HUDTextChild
    int c = 0;                                // next item
    // The interface bar the texts stay under (optional): one spawned near the
    // top of the view is held at the bar's lower edge instead of flying into it.
    engine::Object* hudBar = nullptr;

    static void describe(engine::ClassBuilder<HUDText>& b);
    void awake() override;
    void lateUpdate() override;

    void ShowCoinHudOut(int coin, const engine::Transform& p);
    void ShowDMHudOut(int dm, const engine::Transform& p);
    void ShowHudPos(glm::vec3 p);
    void ShowCoinHud(int coin);
    void ShowDMHud(int dm);

    // The next item in rotation (null for an empty pool).
    engine::Transform* GetCoinHUD();

private:
    // The next item, activated.
    HUDTextChild* nextItem();
    // The world height of the bar's lower edge, if there is a bar in view.
    std::optional<float> ceiling();
};

}  // namespace game
