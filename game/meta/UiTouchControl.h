#pragma once
#include "engine/core/Behaviour.h"
#include <array>

namespace game {

// The touch dispatcher for sprite buttons drawn on an interface: sends
// "OnPress_IE" to the element under a touch as it lands and "OnRelease_IE" to
// the element under it as it lifts (the mouse counts as touch 0). Elements take
// touches when their image blocks touches (see engine::Ui).
class UiTouchControl : public engine::Behaviour {
public:
    static constexpr int kTouches = 20;

    static void describe(engine::ClassBuilder<UiTouchControl>& b);
    void update() override;

private:
    engine::Object* under(glm::vec2 screen) const;
};

}  // namespace game
