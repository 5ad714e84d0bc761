#pragma once
#include "engine/core/Behaviour.h"
#include <string>
#include <vector>

namespace game {

// Keyboard and controller steps through panels shown one at a time (the menu's
// pages, the skills page's trees): `prevControl` and `nextControl` show the
// panel before or after the shown one, round the ends, by tapping its entry in
// `buttons` (so its tab lights as a tap would) or, without one, by showing it
// in place of the shown panel with the page sound. It acts while its own panel
// or one of its panels is on top of the menu.
class MenuTabs : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> tabs;
    std::vector<engine::Ref<engine::Object>> buttons;  // per tab: what shows it (none: shown directly)
    std::string prevControl = "menuPrev";
    std::string nextControl = "menuNext";
    engine::Object* mainScript = nullptr;  // the main menu, for the page sound

    static void describe(engine::ClassBuilder<MenuTabs>& b);
    void update() override;

    // Shows the tab `step` tabs on from the shown one.
    void ChangeTab(int step);
    int shownTab() const;

private:
    bool onTop() const;
};

}  // namespace game
