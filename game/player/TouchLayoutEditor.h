#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "game/player/TouchLayout.h"
#include <glm/vec2.hpp>
#include <string>

namespace engine {
class UiText;
}

namespace game {

class DeviceControls;
class TouchLayoutHud;

// Asks the next level to open the touch layout editor at once (the main
// menu's way in), and where to go when the player is done.
struct TouchLayoutEditorRequest : engine::EngineService {
    explicit TouchLayoutEditorRequest(engine::Engine&) {}
    bool openAtStart = false;
    std::string returnScene;
};

// The touch layout editor over the live controls: the player drags the arrow
// pad, the jump button and each ability button to where the thumbs rest,
// sizes and fades the one picked, or puts them all back; Done saves the
// layout for this shape of screen. While it is open the controls do not act.
// A gold ring inked on both edges rounds the picked control wherever it goes.
// Keyboard and controller: the next-page control picks the next control and,
// after the last one, walks on over the toolbar's buttons (a focus ring shows
// which; the directions step along them and confirm presses it, as a tap
// would). On a control the directions move it, the layout size and fade
// controls change it and confirm is Done.
class TouchLayoutEditor : public engine::Behaviour {
public:
    TouchLayoutHud* hud = nullptr;
    engine::Object* canvas = nullptr;  // the editor's own canvas, shown while editing
    // Opened from the main menu: the level fades in first, this many game seconds.
    float openDelay = 1.6f;
    engine::Object* touchDispatcher = nullptr;  // the camera's touch dispatcher, quiet while editing
    DeviceControls* deviceControls = nullptr;   // the keys' and controllers' hold on the ninja, likewise
    std::vector<engine::Object*> showWhileEditing;  // the control canvases
    std::vector<engine::Object*> hideWhileEditing;  // the menu it was opened from
    engine::Object* toolbar = nullptr;               // its panel: touches on it are for its buttons
    engine::UiText* selectedText = nullptr;
    engine::UiText* sizeText = nullptr;
    engine::UiText* opacityText = nullptr;
    engine::UiText* shapeText = nullptr;
    engine::Object* pickRing = nullptr;   // on the editor's canvas, nine-sliced by half its sprite's height
    float ringMargin = 24.0f;             // reference pixels between a control's edge and the ring
    std::vector<engine::Object*> toolbarButtons;  // in the order the focus walks them
    engine::Object* focusRing = nullptr;  // laid over the focused toolbar button
    float sizeStep = 0.1f;
    float opacityStep = 0.1f;
    float moveSpeed = 0.5f;  // view heights per second while a direction is held

    static void describe(engine::ClassBuilder<TouchLayoutEditor>& b);
    void start() override;
    void update() override;
    void lateUpdate() override;

    void Open();
    void Done();
    void Reset();
    void SizeUp() { resize(sizeStep); }
    void SizeDown() { resize(-sizeStep); }
    void OpacityUp() { fade(opacityStep); }
    void OpacityDown() { fade(-opacityStep); }
    void NextControl();

    bool editing() const { return editing_; }
    int selected() const { return selected_; }
    // The toolbar button the keys are on, or -1 while they move the picked control.
    int toolbarFocus() const { return toolbarFocus_; }
    const TouchLayout& layout() const { return layout_; }

private:
    void pointer();
    void keys();
    void resize(float by);
    void fade(float by);
    void changed();
    void showLabels();
    void focusNext();
    void toolbarKeys();
    void pressFocused();
    void placeRings();
    void setShown(bool editing);
    bool overToolbar(glm::vec2 screen) const;
    int controlAt(glm::vec2 screen) const;

    bool editing_ = false;
    TouchLayout layout_;
    int selected_ = 1;  // the jump button
    int toolbarFocus_ = -1;
    int dragTouch_ = -1;
    glm::vec2 dragFrom_{0.0f};
    glm::vec2 offsetFrom_{0.0f};
    std::string returnScene_;
    std::vector<std::pair<engine::Object*, bool>> shownBefore_;
};

}  // namespace game
