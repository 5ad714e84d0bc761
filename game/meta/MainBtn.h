#pragma once
#include "engine/core/Behaviour.h"
#include <vector>

namespace game {

// A menu button that switches panels: `HireAndShow` shows every object of
// `ShowItem` and hides every object of `HireItems` (missing entries are skipped).
class MainBtn : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> ShowItem;
    std::vector<engine::Ref<engine::Object>> HireItems;

    static void describe(engine::ClassBuilder<MainBtn>& b);
    void HireAndShow();
};

}  // namespace game
