/*
 * Steps through panels of which one is shown at a time. `update` reads the two controls and asks
 * `onTop` whether they are meant for this object, then ChangeTab finds the shown tab from the
 * active flags and moves on from it. No current index is stored, so tabs switched by a tap are
 * followed too.
 */
#include "game/meta/MenuTabs.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiButton.h"
#include "game/meta/MenuBack.h"
#include "game/meta/MenuKeys.h"

namespace game {

void MenuTabs::describe(engine::ClassBuilder<MenuTabs>& b) {
    b.field("tabs", &MenuTabs::tabs)
        .field("buttons", &MenuTabs::buttons)
        .field("prevControl", &MenuTabs::prevControl)
        .field("nextControl", &MenuTabs::nextControl)
        .field("mainScript", &MenuTabs::mainScript)
        .operation("ChangeTab", &MenuTabs::ChangeTab);
}

int MenuTabs::shownTab() const {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (const engine::Object* t = tabs[i].get(); t && t->activeSelf()) return int(i);
    return -1;
}

bool MenuTabs::onTop() const {
    // Covers a top panel that is this object or one of its ancestors.
    if (MenuKeys::keysReach(*this)) return true;
    const auto* menu = scene().findComponent<MenuBack>();
    const engine::Object* top = menu ? menu->top() : nullptr;
    // Covers tabs that are themselves entries of the menu stack. The test of `top` keeps an empty
    // tab entry from matching when no panel is shown.
    for (const auto& t : tabs)
        if (top && t.get() == top) return true;
    return false;
}

void MenuTabs::ChangeTab(int step) {
    const int count = int(tabs.size()), from = shownTab();
    if (count == 0 || from < 0) return;
    // In C++ the remainder of a negative number is negative, so the count is added back: from tab
    // 0 of 4 a step of -1 gives -1, then 3.
    const int to = ((from + step) % count + count) % count;
    if (to == from || !tabs[size_t(to)].get()) return;
    if (size_t(to) < buttons.size())
        if (engine::Object* button = buttons[size_t(to)].get())
            if (auto* b = button->getComponent<engine::UiButton>()) {
                // The bindings do the whole switch here, so the flags and the page sound below are
                // left alone.
                engine::fireBindings(b->onClick(), std::nullopt, "key on '" + button->path() + "'");
                return;
            }
    tabs[size_t(from)]->setActive(false);
    tabs[size_t(to)]->setActive(true);
    if (mainScript) mainScript->sendMessage("ClickNomal");
}

void MenuTabs::update() {
    auto& input = engine().service<engine::Input>();
    // An empty control name turns that direction off.
    const bool prev = !prevControl.empty() && input.controlDown(prevControl);
    const bool next = !nextControl.empty() && input.controlDown(nextControl);
    if ((prev || next) && onTop()) ChangeTab(next ? +1 : -1);
}

}  // namespace game
