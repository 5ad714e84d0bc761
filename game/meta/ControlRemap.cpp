/*
 * Runs the bindings panel as a small state machine. `listening_` says whether a key, a controller
 * button or nothing is awaited: update() either handles focus and menu controls or hands the frame
 * to capture(), which edits a copy of the bindings and gives it to the input service to save.
 * `skipFrame_` drops one update after the panel opens, starts listening or takes a binding, so
 * that one press is not read twice. refresh() redraws the rows from the service's table.
 */
#include "game/meta/ControlRemap.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"
#include <algorithm>
#include <cctype>
#include <map>

namespace game {

namespace {

// Runs parallel to kControls: entry i is the name shown for control i, so "Shuriken" stands for
// "throw". Both lists must keep the same order and length.
const char* const kLabels[] = {"Left", "Right", "Jump", "Shuriken", "Dash", "Disguise", "Checkpoint", "Pause"};

// True when the lists have at least one element in common; an empty list shares nothing.
template <class T>
bool shares(const std::vector<T>& a, const std::vector<T>& b) {
    return std::any_of(a.begin(), a.end(), [&](const T& x) { return std::find(b.begin(), b.end(), x) != b.end(); });
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    // The separator goes in only once `out` has text, so "A" and "B" with " / " give "A / B".
    for (const auto& p : parts) out += (out.empty() ? "" : between) + p;
    return out;
}

}  // namespace

void ControlRemap::describe(engine::ClassBuilder<ControlRemap>& b) {
    b.field("rowLabels", &ControlRemap::rowLabels)
        .field("keyTexts", &ControlRemap::keyTexts)
        .field("padTexts", &ControlRemap::padTexts)
        .field("noteTexts", &ControlRemap::noteTexts)
        .field("messageText", &ControlRemap::messageText)
        .field("focusColor", &ControlRemap::focusColor)
        .field("plainColor", &ControlRemap::plainColor)
        .field("listenSeconds", &ControlRemap::listenSeconds)
        .operation("Close", &ControlRemap::Close)
        .operation("ListenKey", &ControlRemap::ListenKey)
        .operation("ListenPad", &ControlRemap::ListenPad)
        .operation("RestoreDefaults", &ControlRemap::RestoreDefaults);
}

void ControlRemap::start() { refresh(); }

void ControlRemap::Open(engine::Object* from) {
    // Kept so that Close() can show it again; hiding it while the panel is open is not done here.
    from_ = from;
    object().setActive(true);
    listening_ = Listening::None;
    skipFrame_ = true;
    const auto& problems = engine().service<engine::Input>().bindingProblems();
    say(problems.empty() ? "Tap a key or a button cell, then press the new one." : joined(problems, "\n"));
    refresh();
}

void ControlRemap::Close() {
    listening_ = Listening::None;
    object().setActive(false);
    if (from_) from_->setActive(true);
    from_ = nullptr;
}

void ControlRemap::ListenKey(int row) { listen(row, Listening::Key); }
void ControlRemap::ListenPad(int row) { listen(row, Listening::Pad); }

void ControlRemap::listen(int row, Listening what) {
    // A row outside kControls is ignored, which keeps kLabels[row] here and kControls[row_] in
    // capture() within bounds.
    if (row < 0 || row >= int(kControls.size())) return;
    // The focus moves too, so the highlight follows a cell that was tapped.
    row_ = focus_ = row;
    listening_ = what;
    skipFrame_ = true;
    listenUntil_ = time().realTime() + listenSeconds;
    say(std::string(what == Listening::Key ? "Press a key for " : "Press a controller button for ") + kLabels[row] +
        "...");
    refresh();
}

void ControlRemap::RestoreDefaults() {
    // A cell still waiting is cancelled first, or the next press would overwrite one of the
    // defaults just restored.
    listening_ = Listening::None;
    engine().service<engine::Input>().restoreDefaultBindings();
    say("The usual keys and buttons are back.");
    refresh();
}

void ControlRemap::update() {
    if (skipFrame_) {
        skipFrame_ = false;
        return;
    }
    if (listening_ != Listening::None) {
        capture();
        return;
    }
    auto& input = engine().service<engine::Input>();
    const int rows = int(kControls.size());
    // Adding rows - 1 steps back without a negative remainder: with 8 rows, focus 0 gives 7 % 8 =
    // 7 and focus 3 gives 10 % 8 = 2.
    if (input.controlDown("menuPrev")) focus_ = (focus_ + rows - 1) % rows, refresh();
    if (input.controlDown("menuNext")) focus_ = (focus_ + 1) % rows, refresh();
    // The device last used picks the cell: a confirm from the keyboard waits for a key, and one
    // from another device waits for a controller button. "menuPage" leads to the controller cell
    // on either.
    if (input.controlDown("menuConfirm") && input.lastDevice() == engine::InputDevice::Keyboard) ListenKey(focus_);
    else if (input.controlDown("menuConfirm") || input.controlDown("menuPage")) ListenPad(focus_);
    else if (input.controlDown("menuBack")) Close();
}

void ControlRemap::capture() {
    auto& input = engine().service<engine::Input>();
    // The deadline is tested before the input, so a press first seen after it is dropped and the
    // old binding stays.
    if (time().realTime() > listenUntil_) {
        listening_ = Listening::None;
        say("Nothing pressed; the binding is unchanged.");
        refresh();
        return;
    }
    // Edits go to a copy, and a frame with no press simply discards it. `binding` points into this
    // copy, so it must not be used once `table` has been moved into savePlayerBindings.
    engine::InputBindings table = input.bindings();
    engine::ControlBinding* binding = table.find(kControls[size_t(row_)]);
    if (!binding) return;
    if (listening_ == Listening::Key) {
        const SDL_Keycode key = input.keyWentDown();
        if (key == SDLK_UNKNOWN) return;
        // The whole list is replaced: a control that had two keys is left with the new one alone,
        // while its controller buttons stay as they were.
        binding->keys = {key};
    } else {
        const SDL_GameControllerButton button = input.controllerButtonWentDown();
        if (button == SDL_CONTROLLER_BUTTON_INVALID) return;
        binding->buttons = {button};
    }
    listening_ = Listening::None;
    skipFrame_ = true;  // the new key does not also move the focus
    const bool saved = input.savePlayerBindings(std::move(table));
    // conflicts() reads the service's table and not the local copy, so it has to come after the
    // save for the new binding to count.
    const auto clash = conflicts(row_);
    // A failed save is reported ahead of a clash; the clash can still be seen in the row notes
    // that refresh() writes.
    if (!saved) say("The bindings could not be saved to " + input.playerBindingsPath() + ".");
    else if (!clash.empty()) say(std::string(kLabels[row_]) + " now shares with " + joined(clash, ", ") + ".");
    else say(std::string(kLabels[row_]) + " is set.");
    refresh();
}

std::vector<std::string> ControlRemap::conflicts(int row) const {
    // The cast lets this const method reach engine(); the bindings are only read through it.
    auto& input = const_cast<ControlRemap*>(this)->engine().service<engine::Input>();
    const engine::ControlBinding* mine = input.bindings().find(kControls[size_t(row)]);
    std::vector<std::string> out;
    if (!mine) return out;
    // Labels come out in kControls order. If "jump" (row 2) and "dash" (row 4) hold the same key,
    // row 2 yields "Dash" and row 4 yields "Jump", which is how both rows get marked.
    for (size_t j = 0; j < kControls.size(); ++j) {
        if (int(j) == row) continue;
        const engine::ControlBinding* other = input.bindings().find(kControls[j]);
        if (other && (shares(mine->keys, other->keys) || shares(mine->buttons, other->buttons)))
            out.push_back(kLabels[j]);
    }
    return out;
}

// Capitalises the first letter after each space as well as the very first, so "left shift" becomes
// "Left Shift"; other letters are left alone.
std::string ControlRemap::keyLabel(const std::string& keyName) {
    std::string label = keyName;
    bool start = true;
    for (char& ch : label) {
        // std::toupper is undefined for negative values other than EOF, and a plain char may be
        // negative for non-ASCII bytes, hence the cast.
        if (start) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        start = ch == ' ';
    }
    return label;
}

std::string ControlRemap::padLabel(const std::string& name) {
    static const std::map<std::string, std::string> labels{
        {"south", "A"}, {"east", "B"}, {"west", "X"}, {"north", "Y"}, {"back", "Back"}, {"guide", "Guide"},
        {"start", "Start"}, {"leftstick", "L3"}, {"rightstick", "R3"}, {"leftshoulder", "LB"},
        {"rightshoulder", "RB"}, {"dpup", "D-pad up"}, {"dpdown", "D-pad down"}, {"dpleft", "D-pad left"},
        {"dpright", "D-pad right"}};
    auto it = labels.find(name);
    // A name not in the table falls back to keyLabel, so "paddle" would show as "Paddle".
    return it != labels.end() ? it->second : keyLabel(name);
}

void ControlRemap::refresh() {
    auto& input = engine().service<engine::Input>();
    for (size_t i = 0; i < kControls.size(); ++i) {
        const engine::ControlBinding* b = input.bindings().find(kControls[i]);
        std::vector<std::string> keys, pads;
        if (b) {
            for (auto k : b->keys) keys.push_back(keyLabel(engine::InputBindings::keyName(k)));
            for (auto p : b->buttons) pads.push_back(padLabel(engine::InputBindings::buttonName(p)));
        }
        const bool waitingKey = listening_ == Listening::Key && int(i) == row_;
        const bool waitingPad = listening_ == Listening::Pad && int(i) == row_;
        // The text lists are filled from outside and may be shorter than kControls or hold empty
        // slots, so each one is checked separately.
        if (i < keyTexts.size() && keyTexts[i]) keyTexts[i]->setText(waitingKey ? "..." : joined(keys, " / "));
        if (i < padTexts.size() && padTexts[i]) padTexts[i]->setText(waitingPad ? "..." : joined(pads, " / "));
        const auto clash = conflicts(int(i));
        if (i < noteTexts.size() && noteTexts[i]) noteTexts[i]->setText(clash.empty() ? "" : "also " + joined(clash, ", "));
        if (i < rowLabels.size() && rowLabels[i]) rowLabels[i]->setColor(int(i) == focus_ ? focusColor : plainColor);
    }
}

void ControlRemap::say(const std::string& line) {
    if (messageText) messageText->setText(line);
}

}  // namespace game
