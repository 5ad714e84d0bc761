/*
 * Picks the panel to report among enabled, named ones, breaking layer ties by a stamp drawn from
 * one counter that all panels share.
 */
#include "engine/ui/ShownPanel.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
unsigned long long nextOrder = 0;
}

void ShownPanel::describe(ClassBuilder<ShownPanel>& b) { b.field("name", &ShownPanel::name).field("layer", &ShownPanel::layer); }

// Incrementing first makes the earliest stamp 1, so a panel still at 0 ranks below it.
void ShownPanel::shownAgain() { order_ = ++nextOrder; }

std::string shownPanelName(const Scene& scene) {
    const ShownPanel* latest = nullptr;
    for (ShownPanel* p : scene.findComponents<ShownPanel>())
        if (p->enabled() && !p->name.empty() && (!latest || p->layer > latest->layer ||
                                                 (p->layer == latest->layer && p->shownOrder() > latest->shownOrder()))) latest = p;
    return latest ? latest->name : "";
}

}  // namespace engine
