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
    int layer = 0;  // of two panels on screen, the higher layer is the one reported (it is drawn on top)

    static void describe(ClassBuilder<ShownPanel>& b);
    void onEnable() override { shownAgain(); }
    // Counts as the latest shown.
    void shownAgain();
    unsigned long long shownOrder() const { return order_; }

private:
    unsigned long long order_ = 0;
};

// The name of the panel on top among those on screen (highest layer, then shown last); empty when none is.
std::string shownPanelName(const Scene& scene);

}  // namespace engine
