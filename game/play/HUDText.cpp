/*
 * Shows amounts and the critical word by taking the next text from a fixed list, activating it and
 * passing it the value and its colour. With an empty list the requests do nothing. Separately,
 * lateUpdate holds the texts under the interface bar when there is one in view.
 */
#include "game/play/HUDText.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/play/HUDTextChild.h"

namespace game {

void HUDText::describe(engine::ClassBuilder<HUDText>& b) {
    b.field("coinColor", &HUDText::coinColor)
        .field("dmColor", &HUDText::dmColor)
        .field("critColor", &HUDText::critColor)
        .field("coinHUD", &HUDText::coinHUD)
        .field("hudBar", &HUDText::hudBar)
        .operation("ShowHudPos", &HUDText::ShowHudPos)
        .operation("ShowCoinHud", &HUDText::ShowCoinHud)
        .operation("ShowDMHud", &HUDText::ShowDMHud);
}

void HUDText::awake() { c = 0; }

// Screen y grows downwards here, so a bar at y 0 that is 80 high has its lower edge at 80. The
// result is worked out anew on each call, so it follows the camera and the bar.
std::optional<float> HUDText::ceiling() {
    if (!hudBar || !hudBar->activeInHierarchy()) return std::nullopt;
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return std::nullopt;
    const engine::ScreenRect bar = engine::UiRect::frameOf(*hudBar, camera->screenSize()).screenBounds();
    return camera->screenToWorld({bar.origin.x, bar.origin.y + bar.size.y}).y;
}

void HUDText::lateUpdate() {
    const std::optional<float> top = ceiling();
    if (!top) return;
    for (engine::Transform* item : coinHUD)
        if (auto* text = item ? item->object().getComponent<HUDTextChild>() : nullptr) text->keepBelow(*top);
}

engine::Transform* HUDText::GetCoinHUD() {
    if (coinHUD.empty()) return nullptr;
    // The index wraps before use, so it stays valid even if the list has shrunk. With three items
    // the calls use 0, 1, 2, and then 3 turns back into 0.
    if (c >= int(coinHUD.size())) c = 0;
    return coinHUD[c++];
}

HUDTextChild* HUDText::nextItem() {
    engine::Transform* item = GetCoinHUD();
    if (!item) return nullptr;
    // An item without a HUDTextChild is still activated and uses up its turn, though nothing is
    // written on it.
    item->object().setActive(true);
    return item->object().getComponent<HUDTextChild>();
}

void HUDText::ShowCoinHudOut(int coin, const engine::Transform& p) {
    if (auto* item = nextItem()) item->ShowOut(coin, coinColor, p);
}

void HUDText::ShowDMHudOut(int dm, const engine::Transform& p) {
    if (auto* item = nextItem()) item->ShowOut(dm, dmColor, p);
}

void HUDText::ShowHudPos(glm::vec3 p) {
    if (auto* item = nextItem()) item->ShowPos("Critical", critColor, p);
}

void HUDText::ShowCoinHud(int coin) {
    if (auto* item = nextItem()) item->Show(coin, coinColor);
}

void HUDText::ShowDMHud(int dm) {
    if (auto* item = nextItem()) item->Show(dm, dmColor);
}

}  // namespace game
