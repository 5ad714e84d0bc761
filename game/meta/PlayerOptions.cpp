/*
 * Edits the assist values in the store and leads on to the touch layout editor or the bindings
 * panel. Buttons and keys meet in changeSpeed() and changeLives(), which load the stored options,
 * clamp, save and redraw, so no copy of the values is kept here. update() turns key presses into
 * row moves, value changes and activations. The row numbers in update() and activate() must match
 * the order of rowLabels.
 */
#include "game/meta/PlayerOptions.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/UiText.h"
#include "game/meta/ControlRemap.h"
#include "game/play/AssistOptions.h"
#include "game/player/TouchLayoutEditor.h"
#include <algorithm>

namespace game {

void PlayerOptions::describe(engine::ClassBuilder<PlayerOptions>& b) {
    b.field("speedText", &PlayerOptions::speedText)
        .field("livesText", &PlayerOptions::livesText)
        .field("rowLabels", &PlayerOptions::rowLabels)
        .field("focusColor", &PlayerOptions::focusColor)
        .field("plainColor", &PlayerOptions::plainColor)
        .field("editor", &PlayerOptions::editor)
        .field("panel", &PlayerOptions::panel)
        .field("backdrop", &PlayerOptions::backdrop)
        .field("remap", &PlayerOptions::remap)
        .field("backTo", &PlayerOptions::backTo)
        .field("layoutScene", &PlayerOptions::layoutScene)
        .field("returnScene", &PlayerOptions::returnScene)
        .operation("Open", &PlayerOptions::Open)
        .operation("Close", &PlayerOptions::Close)
        .operation("SpeedDown", &PlayerOptions::SpeedDown)
        .operation("SpeedUp", &PlayerOptions::SpeedUp)
        .operation("LivesDown", &PlayerOptions::LivesDown)
        .operation("LivesUp", &PlayerOptions::LivesUp)
        .operation("TouchLayout", &PlayerOptions::TouchLayout)
        .operation("Remap", &PlayerOptions::Remap);
}

void PlayerOptions::start() {
    showValues();
    showFocus();
}

// The bindings panel counts as open too, since Remap() hides the board on the way to it.
bool PlayerOptions::isOpen() const {
    return (panel && panel->activeSelf()) || (remap && remap->activeSelf());
}

void PlayerOptions::Open() {
    // The panel's object stays active so that buttons and messages reach it; its board is what shows.
    if (backdrop) backdrop->setActive(true);
    if (panel) panel->setActive(true);
    if (remap) remap->setActive(false);
    if (backTo) backTo->setActive(false);
    // Used up by the next update(), which returns before it reads any input.
    opened_ = true;
    showValues();
    showFocus();
}

void PlayerOptions::Close() {
    if (backdrop) backdrop->setActive(false);
    if (panel) panel->setActive(false);
    if (remap) remap->setActive(false);
    if (backTo) backTo->setActive(true);
}

void PlayerOptions::changeSpeed(int steps) {
    AssistOptions a = AssistOptions::load(engine().store());
    // Steps past either end stop at the limit: at kMaxSpeed another step up stores the same value
    // again.
    a.speedPercent = std::clamp(a.speedPercent + steps * AssistOptions::kSpeedStep, AssistOptions::kMinSpeed,
                                AssistOptions::kMaxSpeed);
    a.save(engine().store());
    showValues();
}

void PlayerOptions::changeLives(int by) {
    AssistOptions a = AssistOptions::load(engine().store());
    a.extraLives = std::clamp(a.extraLives + by, 0, AssistOptions::kMaxExtraLives);
    a.save(engine().store());
    showValues();
}

void PlayerOptions::showValues() {
    const AssistOptions a = AssistOptions::load(engine().store());
    if (speedText) speedText->setText(std::to_string(a.speedPercent) + " %");
    // Zero extra lives read as "Off", 2 as "+2".
    if (livesText) livesText->setText(a.extraLives == 0 ? "Off" : "+" + std::to_string(a.extraLives));
}

void PlayerOptions::TouchLayout() {
    if (editor) {
        Close();
        // Close() has just shown the opening panel again, and it would otherwise stand there
        // together with the editor.
        if (backTo) backTo->setActive(false);
        editor->Open();
        return;
    }
    // The request is filled in before the load, so that it is already there when the scene with
    // the editor starts.
    auto& request = engine().service<TouchLayoutEditorRequest>();
    request.openAtStart = true;
    request.returnScene = returnScene;
    engine().scenes().load(layoutScene);
}

// Hides only the board: the backdrop stays and backTo is left hidden, as the options are still
// open behind the bindings.
void PlayerOptions::Remap() {
    if (!remap) return;
    if (panel) panel->setActive(false);
    if (auto* bindings = remap->getComponent<ControlRemap>()) bindings->Open(panel);
}

void PlayerOptions::update() {
    // The flag is cleared whether or not the panel is still open, so it costs a single update.
    if (opened_ || !isOpen()) {
        opened_ = false;
        return;
    }
    if (remap && remap->activeSelf()) return;  // the bindings panel has the keys
    auto& input = engine().service<engine::Input>();
    const int rows = int(rowLabels.size());
    // Keeps the modulo below from dividing by zero.
    if (rows == 0) return;
    // Adding rows first keeps the result from going negative: with five rows, up from row 0 gives
    // (0 + 5 - 1) % 5 = 4, the last row.
    if (input.controlDown("menuPrev")) focus_ = (focus_ + rows - 1) % rows, showFocus();
    if (input.controlDown("menuNext")) focus_ = (focus_ + 1) % rows, showFocus();
    // Left and right in the same frame cancel out to 0. The focus has already moved, so a change
    // pressed together with up or down goes to the new row.
    const int change = (input.controlDown("right") ? 1 : 0) - (input.controlDown("left") ? 1 : 0);
    if (change && focus_ == 0) changeSpeed(change);
    if (change && focus_ == 1) changeLives(change);
    if (input.controlDown("menuConfirm")) activate(focus_);
    else if (input.controlDown("menuBack")) Close();
}

void PlayerOptions::activate(int row) {
    switch (row) {
        // Confirm raises the speed one step and, at the maximum, drops it by three; the clamp in
        // changeSpeed() stops that at kMinSpeed.
        case 0: changeSpeed(AssistOptions::load(engine().store()).speedPercent >= AssistOptions::kMaxSpeed ? -3 : 1); break;
        // Taking off the whole maximum lands on 0, so confirm cycles from Off up to the top and
        // back to Off.
        case 1: changeLives(AssistOptions::load(engine().store()).extraLives >= AssistOptions::kMaxExtraLives ? -AssistOptions::kMaxExtraLives : 1); break;
        case 2: TouchLayout(); break;
        case 3: Remap(); break;
        default: Close(); break;
    }
}

void PlayerOptions::showFocus() {
    for (int i = 0; i < int(rowLabels.size()); ++i)
        if (rowLabels[size_t(i)]) rowLabels[size_t(i)]->setColor(i == focus_ ? focusColor : plainColor);
}

}  // namespace game
