/*
 * Lets keys walk the level buttons of the active world. `update` first decides whether this panel
 * may take keys, then changes world, moves the focus and handles confirm, and places the ring last
 * so that it shows the result of the same frame. The focus is kept as an object, not an index, and
 * the world and its buttons are looked up afresh when needed.
 */
#include "game/meta/MenuFocus.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "game/meta/LevelButton.h"
#include "game/meta/LevelStrip.h"
#include "game/meta/MainSlideLevels.h"
#include "game/meta/MenuBack.h"

namespace game {

void MenuFocus::describe(engine::ClassBuilder<MenuFocus>& b) {
    b.field("ring", &MenuFocus::ring)
        .field("worlds", &MenuFocus::worlds)
        .field("mainScript", &MenuFocus::mainScript)
        .operation("ChangeWorld", &MenuFocus::ChangeWorld);
}

// Looks at each world's own flag, not its parents', so the answer holds even while the whole panel
// is hidden.
int MenuFocus::shownWorld() const {
    for (size_t i = 0; i < worlds.size(); ++i)
        if (const engine::Object* w = worlds[i].get(); w && w->activeSelf()) return int(i);
    return -1;
}

std::vector<LevelButton*> MenuFocus::buttons() const {
    const int w = shownWorld();
    if (w < 0) return {};
    return worlds[size_t(w)]->getComponentsInChildren<LevelButton>();
}

// A focus inside a hidden world counts as none, which makes the next key pick a new one.
LevelButton* MenuFocus::focused() const {
    engine::Object* o = focus_.get();
    return o && o->activeInHierarchy() ? o->getComponent<LevelButton>() : nullptr;
}

// Starts from the first button, so a world with nothing playable still gets a focus, then keeps
// the last playable one: if only the first three can be played, the third is picked.
void MenuFocus::focusFurthestOpen() {
    const std::vector<LevelButton*> list = buttons();
    LevelButton* pick = list.empty() ? nullptr : list.front();
    for (LevelButton* b : list)
        if (b->canPlay) pick = b;
    focus_.reset(pick ? &pick->object() : nullptr);
    if (pick)
        if (auto* strip = pick->object().getComponentInParent<LevelStrip>()) strip->reveal(pick->object());
}

void MenuFocus::moveFocus(int step) {
    const std::vector<LevelButton*> list = buttons();
    for (size_t i = 0; i < list.size(); ++i)
        if (&list[i]->object() == focus_.get()) {
            // The ends do not wrap: at index 0 a step of -1 gives -1 and the focus stays.
            const int next = int(i) + step;
            if (next >= 0 && next < int(list.size())) focus_.reset(&list[size_t(next)]->object());
            break;
        }
    if (LevelButton* b = focused())
        if (auto* strip = b->object().getComponentInParent<LevelStrip>()) strip->reveal(b->object());
}

void MenuFocus::ChangeWorld(int step) {
    const int from = shownWorld(), to = from + step;
    // An empty slot in `worlds` is not jumped over; the step is refused and the shown world stays.
    if (from < 0 || to < 0 || to >= int(worlds.size()) || !worlds[size_t(to)].get()) return;
    worlds[size_t(from)]->setActive(false);
    worlds[size_t(to)]->setActive(true);
    // With no focus the ring goes away until left, right or confirm picks a button in the new
    // world.
    focus_.reset(nullptr);
    if (mainScript) mainScript->sendMessage("ClickNomal");
}

void MenuFocus::placeRing(bool visible) {
    if (!ring) return;
    LevelButton* b = visible ? focused() : nullptr;
    if (!b) {
        ring->setActive(false);
        return;
    }
    // As a child of the focused button the ring moves along with it when the strip slides.
    if (ring->parent() != &b->object()) ring->transform().setParent(&b->object().transform(), false);
    ring->setActive(true);
}

void MenuFocus::update() {
    auto& input = engine().service<engine::Input>();
    const auto device = input.lastDevice();
    const bool keys = device == engine::InputDevice::Keyboard || device == engine::InputDevice::Controller;
    const auto* menu = scene().findComponent<MenuBack>();
    // A scene without a MenuBack has no stacking order, so the panel counts as on top.
    const bool onTop = !menu || menu->top() == &object();
    if (onTop && keys) {
        if (input.controlDown("menuPrev")) ChangeWorld(-1);
        if (input.controlDown("menuNext")) ChangeWorld(+1);
        const bool left = input.controlDown("left"), right = input.controlDown("right");
        const bool confirm = input.controlDown("menuConfirm");
        // With nothing focused, left or right only picks a button and does not also step. Confirm
        // picks one and, in the check below, taps it on the same press.
        if ((left || right || confirm) && !focused()) {
            focusFurthestOpen();
        } else if (left || right) {
            moveFocus(right ? +1 : -1);
        }
        if (confirm)
            if (LevelButton* b = focused()) b->Sellect();
    }
    // Runs on frames without keys too, so the ring disappears once another panel covers this one
    // or the device changes.
    placeRing(onTop && keys);
}

}  // namespace game
