#pragma once
#include "engine/core/Behaviour.h"
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

class Quit;

// The menu's panels and boards in stacking order, for the keyboard and a
// controller: the back key (Esc, the phone's back button, the pad's B) works
// the back button of the panel on top and the confirm key its default button,
// as a tap would. A panel is on top when it is the first of `panels` that is
// shown; the quit board counts as shown while it stands where Quit shows it.
// A panel with no back or confirm button here works those keys itself: while
// it is on top the menu leaves them to it, and when they close it the same
// key does nothing more to the panel under it.
//
// The same order names what the player is looking at: each panel carries a
// ShownPanel under its own name (given one when its data has none), layered
// by its place in `panels`, below the online services' dialogs.
class MenuBack : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> panels;          // topmost first
    std::vector<engine::Ref<engine::Object>> backButtons;     // per panel: what the back key taps (none: nothing)
    std::vector<engine::Ref<engine::Object>> confirmButtons;  // per panel: what the confirm key taps (none: nothing)
    Quit* quit = nullptr;

    static constexpr int kBottomLayer = 10;  // the services' dialogs and ads stand from 90 up

    static void describe(engine::ClassBuilder<MenuBack>& b);
    void awake() override;
    void update() override;
    void lateUpdate() override;

    // The panel on top, or null when none is shown.
    engine::Object* top() const;

private:
    bool shown(const engine::Object& panel) const;
    static void tap(engine::Object& button);
    engine::Object* entry(const std::vector<engine::Ref<engine::Object>>& list, const engine::Object* panel) const;

    engine::Ref<engine::Object> seenTop_;  // on top at the end of the last frame
};

}  // namespace game
