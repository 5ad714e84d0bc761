/*
 * Sends the back and confirm keys to a button of the panel on top. `panels`, `backButtons` and
 * `confirmButtons` are matched by index, so their entries must stay in step. Each frame `update`
 * compares the current top with the one `lateUpdate` stored in the frame before, and only then
 * acts on a key.
 */
#include "game/meta/MenuBack.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/ShownPanel.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiButton.h"
#include "game/meta/Quit.h"

namespace game {

void MenuBack::describe(engine::ClassBuilder<MenuBack>& b) {
    b.field("panels", &MenuBack::panels)
        .field("backButtons", &MenuBack::backButtons)
        .field("confirmButtons", &MenuBack::confirmButtons)
        .field("quit", &MenuBack::quit);
}

void MenuBack::awake() {
    for (size_t i = 0; i < panels.size(); ++i) {
        engine::Object* panel = panels[i].get();
        if (!panel) continue;
        auto* named = panel->getComponent<engine::ShownPanel>();
        if (!named) {
            named = &panel->addComponent<engine::ShownPanel>();
            named->name = panel->name();
        }
        // Earlier entries get higher layers: of 4 panels the first gets 13 and the last 10. A
        // missing entry still uses up its number.
        named->layer = kBottomLayer + int(panels.size() - 1 - i);
    }
}

bool MenuBack::shown(const engine::Object& panel) const {
    if (quit && quit->bang == &panel) return quit->boardShown();
    return panel.activeInHierarchy();
}

engine::Object* MenuBack::top() const {
    for (const auto& p : panels)
        if (const engine::Object* o = p.get(); o && shown(*o)) return const_cast<engine::Object*>(o);
    return nullptr;
}

engine::Object* MenuBack::entry(const std::vector<engine::Ref<engine::Object>>& list, const engine::Object* panel) const {
    // A list shorter than `panels` is allowed; the panels past its end simply have no button.
    for (size_t i = 0; i < panels.size() && i < list.size(); ++i)
        if (panels[i].get() == panel) return list[i].get();
    return nullptr;
}

void MenuBack::tap(engine::Object& button) {
    if (auto* b = button.getComponent<engine::UiButton>()) {
        // A button that is not interactable uses up the key here and does not fall through to the
        // sprite messages.
        if (b->interactable()) engine::fireBindings(b->onClick(), std::nullopt, "key on '" + button.path() + "'");
        return;
    }
    // A sprite button: pressed and released where it is.
    button.sendMessage("OnPress_IE", 0);
    button.sendMessage("OnRelease_IE", 0);
}

void MenuBack::update() {
    auto& input = engine().service<engine::Input>();
    const bool back = input.controlDown("menuBack"), confirm = input.controlDown("menuConfirm");
    if (!back && !confirm) return;
    // Suppose A lies over B and A hides itself before this runs: top() gives B, `seenTop_` still
    // holds A, and the key is dropped instead of tapping B's button.
    engine::Object* panel = top();
    // The panel the player was looking at closed itself on this very key.
    if (const engine::Object* seen = seenTop_.get(); seen && seen != panel && !shown(*seen)) return;
    if (!panel) return;
    if (back && quit && panel == quit->bang) {
        quit->HideBoard();
        return;
    }
    // When both keys go down in one frame, back wins.
    if (engine::Object* button = entry(back ? backButtons : confirmButtons, panel)) tap(*button);
}

void MenuBack::lateUpdate() { seenTop_.reset(top()); }

}  // namespace game
