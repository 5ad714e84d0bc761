#pragma once
#include "engine/core/Behaviour.h"
#include <vector>

namespace game {

class LevelButton;

// Keyboard and controller play of the level-select panel: left and right move
// the focus ring along the shown world's level buttons (the strip follows),
// up and down (or the shoulder buttons) change world, and confirm taps the
// focused button, so a first confirm selects and a second plays. The ring
// shows only while the keyboard or a controller is in use.
class MenuFocus : public engine::Behaviour {
public:
    engine::Object* ring = nullptr;
    std::vector<engine::Ref<engine::Object>> worlds;  // world panels in play order
    engine::Object* mainScript = nullptr;              // the main menu, for the page sound

    static void describe(engine::ClassBuilder<MenuFocus>& b);
    void update() override;

    LevelButton* focused() const;
    // Shows the world panel `step` worlds on from the shown one, if there is one.
    void ChangeWorld(int step);

private:
    int shownWorld() const;
    std::vector<LevelButton*> buttons() const;
    void focusFurthestOpen();
    void moveFocus(int step);
    void placeRing(bool visible);

    engine::Ref<engine::Object> focus_;
};

}  // namespace game
