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
// Keyboard and controller: the next-page control picks the next control, the
// directions move it, the layout size and fade controls change it, confirm is Done.
class TouchLayoutEditor : public engine::Behaviour {
public:
    TouchLayoutHud* hud = nullptr;
    engine::Object* canvas = nullptr;  // the editor's own canvas, shown while editing
    // Opened from the main menu: the level fades in first, this many game seconds.
    float openDelay = 1.6f;
    engine::Object* touchDispatcher = nullptr;  // the camera's touch dispatcher, quiet while editing
    std::vector<engine::Object*> showWhileEditing;  // the control canvases
    std::vector<engine::Object*> hideWhileEditing;  // the menu it was opened from
    engine::Object* toolbar = nullptr;               // its panel: touches on it are for its buttons
    engine::UiText* selectedText = nullptr;
    engine::UiText* sizeText = nullptr;
    engine::UiText* opacityText = nullptr;
    engine::UiText* shapeText = nullptr;
    float sizeStep = 0.1f;
    float opacityStep = 0.1f;
    float moveSpeed = 0.5f;  // view heights per second while a direction is held

    static void describe(engine::ClassBuilder<TouchLayoutEditor>& b);
    void start() override;
    void update() override;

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
    const TouchLayout& layout() const { return layout_; }

private:
    void pointer();
    void keys();
    void resize(float by);
    void fade(float by);
    void changed();
    void showLabels();
    void setShown(bool editing);
    bool overToolbar(glm::vec2 screen) const;
    int controlAt(glm::vec2 screen) const;

    bool editing_ = false;
    TouchLayout layout_;
    int selected_ = 1;  // the jump button
    int dragTouch_ = -1;
    glm::vec2 dragFrom_{0.0f};
    glm::vec2 offsetFrom_{0.0f};
    std::string returnScene_;
    std::vector<std::pair<engine::Object*, bool>> shownBefore_;
};

}  // namespace game
