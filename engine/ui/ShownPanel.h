#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace engine {

class Scene;

// Names a dialog, board or panel while it is on screen, so a run can report
// what the player is looking at. Put it on the panel's object; code that
// reuses one panel for several forms renames it and calls shownAgain().
class ShownPanel : public Behaviour {
public:
    std::string name;

    static void describe(ClassBuilder<ShownPanel>& b);
    void onEnable() override { shownAgain(); }
    // Counts as the latest shown.
    void shownAgain();
    unsigned long long shownOrder() const { return order_; }

private:
    unsigned long long order_ = 0;
};

// The name of the panel shown last among those on screen; empty when none is.
std::string shownPanelName(const Scene& scene);

}  // namespace engine
