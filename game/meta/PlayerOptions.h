#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include <string>
#include <vector>

namespace engine {
class UiText;
}

namespace game {

class TouchLayoutEditor;

// The options panel, in the pause menu's settings and on the main menu: the
// assists (game speed 70-100 %, extra lives; both off until chosen, both from
// the next run on) and the ways to the touch layout editor and to the key and
// controller bindings. Keyboard and controller: up and down pick a row, left
// and right change a value, confirm opens, back closes.
class PlayerOptions : public engine::Behaviour {
public:
    engine::UiText* speedText = nullptr;
    engine::UiText* livesText = nullptr;
    std::vector<engine::UiText*> rowLabels;  // speed, lives, touch layout, keys and pad, back
    engine::Color focusColor;                 // the row the keyboard or controller is on
    engine::Color plainColor;
    TouchLayoutEditor* editor = nullptr;      // the level's editor; none on the main menu
    engine::Object* panel = nullptr;          // its own board, hidden while the bindings show
    engine::Object* backdrop = nullptr;       // the shade behind it
    engine::Object* remap = nullptr;          // the bindings panel
    engine::Object* backTo = nullptr;         // the panel this one was opened from
    // Without an editor in the scene, the editor opens in this level and
    // returns to `returnScene` when done.
    std::string layoutScene = "Dojo";
    std::string returnScene = "Select";

    static void describe(engine::ClassBuilder<PlayerOptions>& b);
    void start() override;
    void update() override;

    void Open();
    void Close();
    void SpeedDown() { changeSpeed(-1); }
    void SpeedUp() { changeSpeed(1); }
    void LivesDown() { changeLives(-1); }
    void LivesUp() { changeLives(1); }
    void TouchLayout();
    void Remap();

private:
    void changeSpeed(int steps);
    void changeLives(int by);
    void showValues();
    void showFocus();
    void activate(int row);

    bool isOpen() const;
    int focus_ = 0;
    bool opened_ = false;  // the frame it opened, so the opening key does nothing more
};

}  // namespace game
