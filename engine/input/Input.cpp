/*
 * Gathers events from devices, tests and scripts into raw state and turns it into one fixed
 * picture per frame. handleEvent() and the inject calls change just the raw side: button states,
 * the touch tracker, pending wheel travel and pending device. beginFrame() plays due script events
 * into that same raw side, then advances each source, and works out the named controls last
 * because they read the advanced keys and controllers. bindings_, controls_ and controlIndex_
 * describe one table and must be replaced together, which setBindings() does.
 */
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/data/DataChecks.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

using Owner = TouchTracker::Owner;
using Source = TouchTracker::Source;

// The mouse and the script hold at most one touch each, so fixed ids are enough; fingers and
// injected touches carry ids that tell them apart.
const Owner kMouseOwner{Source::Mouse, 0, 0};
const Owner kScriptOwner{Source::Script, 0, 0};

// A frame that starts within this much of an event's time plays it: game time
// adds up float steps, so 25 steps of 0.02 s land a hair short of 0.50.
constexpr double kScriptTolerance = 1e-4;

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {
    // Face buttons by position (south jumps) on every pad, not by the letters printed on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // load() throws DataError when the table is missing or malformed, so no Input exists without
    // defaults. They must be in place before the player's file is read, since that file is laid
    // over them.
    defaults_ = InputBindings::load();
    // Needed even though the player's table may follow: loadPlayerBindings() leaves bindings_
    // alone when the file is absent or unreadable.
    setBindings(defaults_);
    loadPlayerBindings();
}

std::string Input::playerBindingsPath() const { return files::join(engine_.dataDir(), "bindings.json"); }

void Input::loadPlayerBindings() {
    bindingProblems_.clear();
    const std::string path = playerBindingsPath();
    // No file simply means the player changed nothing, so it is not reported; a file that exists
    // but cannot be read is.
    if (!files::exists(path)) return;
    auto text = files::readFile(path);
    if (!text) {
        bindingProblems_.push_back(path + ": cannot be read; the default controls are kept");
    } else {
        // Starts from defaults_, not from the table in use, so entries the file leaves out get
        // their default and not an earlier change.
        setBindings(defaults_.withPlayerFile(*text, path, bindingProblems_));
    }
    for (const auto& problem : bindingProblems_) log::warn("input: {}", problem);
}

// The new table is in use before the write starts, so a failed write returns false but the
// controls still work as chosen until the game ends.
bool Input::savePlayerBindings(InputBindings bindings) {
    setBindings(std::move(bindings));
    bindingProblems_.clear();
    files::makeFolder(engine_.dataDir());
    const bool written = files::writeFileAtomic(playerBindingsPath(), bindings_.playerFile(defaults_));
    if (!written) log::warn("input: could not write {}", playerBindingsPath());
    return written;
}

bool Input::restoreDefaultBindings() {
    setBindings(defaults_);
    bindingProblems_.clear();
    const std::string path = playerBindingsPath();
    // The file has to go too, or the next start would bring the old bindings back. No file to
    // remove counts as success.
    return !files::exists(path) || files::removeFile(path);
}

SDL_Keycode Input::keyWentDown() const {
    // keys_ is unordered, so when two keys go down in the same frame either may be returned.
    for (const auto& [key, state] : keys_)
        if (state.wentDown()) return key;
    return SDLK_UNKNOWN;
}

SDL_GameControllerButton Input::controllerButtonWentDown() const {
    // Controllers are visited by ascending id and buttons by number, so the lowest of several
    // simultaneous presses wins.
    for (const auto& [id, c] : controllers_)
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
            if (c.buttons[size_t(b)].wentDown()) return SDL_GameControllerButton(b);
    return SDL_CONTROLLER_BUTTON_INVALID;
}

Input::~Input() {
    for (auto& [id, c] : controllers_)
        if (c.handle) SDL_GameControllerClose(c.handle);
}

SDL_Keycode Input::keyFromName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()); }

std::string Input::keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // Key names can hold UTF-8 bytes that are negative as plain char, and std::tolower is
    // undefined for those; hence the unsigned char parameter.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

void Input::setScreenSize(int width, int height) { screenSize_ = {float(width), float(height)}; }

// Rows are matched by name, so a control that moves from row 2 to row 0 takes its state from
// controls_[2] to the new row 0. Without that, a control held during rebinding would report a
// second "down". The new vectors are built first because the lookup still needs the old index.
void Input::setBindings(InputBindings bindings) {
    std::vector<ControlState> states;
    std::unordered_map<std::string, size_t> index;
    for (const auto& c : bindings.controls()) {
        auto old = controlIndex_.find(c.name);
        states.push_back(old != controlIndex_.end() ? controls_[old->second] : ControlState{});
        index.emplace(c.name, states.size() - 1);
    }
    bindings_ = std::move(bindings);
    controls_ = std::move(states);
    controlIndex_ = std::move(index);
}

// ---- Events ----------------------------------------------------------------

void Input::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        // Auto-repeat of a held key is no new press, and it must not make the keyboard the latest
        // device again.
        if (!event.key.repeat) keyEvent(event.key.keysym.sym, true);
        break;
    case SDL_KEYUP:
        keyEvent(event.key.keysym.sym, false);
        break;
    case SDL_MOUSEMOTION:
        // SDL made this motion up from a finger that also arrives as its own finger event; taking
        // both would count it twice and report the mouse as the device.
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        mouseRaw_ = {float(event.motion.x), float(event.motion.y)};
        touches_.move(kMouseOwner, mouseRaw_);  // only counts while the left button holds a touch
        pendingDevice_ = InputDevice::Mouse;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseButtonEvent(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // With flipped ("natural") scrolling SDL reports reversed signs. Multiplying by -1 undoes
        // that: a reported y of -1 becomes +1.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        wheelPending_ += glm::vec2(float(event.wheel.x), float(event.wheel.y)) * flip;
        pendingDevice_ = InputDevice::Mouse;
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        fingerEvent(event.tfinger);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        openController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const auto button = event.cbutton.button;
        // Checked before the lookup, because the number indexes a fixed array and operator[] adds
        // an entry for an unknown controller.
        if (button >= SDL_CONTROLLER_BUTTON_MAX) break;
        auto& state = controllers_[event.cbutton.which].buttons[button];
        if (event.type == SDL_CONTROLLERBUTTONDOWN) {
            state.press();
            pendingDevice_ = InputDevice::Controller;
        } else {
            state.release();
        }
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (event.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) break;
        // The raw range is lopsided: -32768 / 32767 is slightly below -1, so the clamp keeps the
        // promised -1..1.
        const float value = std::clamp(float(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
        controllers_[event.caxis.which].axes[event.caxis.axis] = value;
        // A resting stick sends small values; inside the dead zone they must not take the device
        // away from the keyboard or touch.
        if (std::abs(value) > bindings_.deadZone()) pendingDevice_ = InputDevice::Controller;
        break;
    }
    case SDL_WINDOWEVENT:
        // After the focus is gone, the lift of a finger or mouse button may never be reported,
        // which would leave its touch down.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelTouches();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        cancelTouches();
        break;
    default:
        break;
    }
}

void Input::keyEvent(SDL_Keycode key, bool down) {
    // The first event for a key adds its entry in the released state. Keys that never had an event
    // have no entry, and the lookups treat that as not held.
    auto& state = keys_[key];
    if (down) {
        state.press();
        pendingDevice_ = InputDevice::Keyboard;
    } else {
        state.release();
    }
}

void Input::mouseButtonEvent(const SDL_MouseButtonEvent& e, bool down) {
    // SDL numbers buttons from 1, so slot 0 stays unused. The array ends at X2, which is 5, so a
    // button 6 is dropped here.
    if (e.which == SDL_TOUCH_MOUSEID || e.button < 1 || e.button >= mouseButtons_.size()) return;
    mouseRaw_ = {float(e.x), float(e.y)};
    auto& state = mouseButtons_[e.button];
    down ? state.press() : state.release();
    // The left button also drives a touch, so code written for touches works with a mouse.
    // mouseRaw_ is already updated, so the touch begins where the click happened.
    if (e.button == SDL_BUTTON_LEFT) {
        if (down) touches_.down(kMouseOwner, mouseRaw_);
        else touches_.up(kMouseOwner, mouseRaw_);
    }
    pendingDevice_ = InputDevice::Mouse;
}

void Input::fingerEvent(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse, which we read directly
    // Both ids go into the owner, so fingers on two touch devices stay apart even if their finger
    // ids match.
    const Owner owner{Source::Finger, std::int64_t(e.touchId), std::int64_t(e.fingerId)};
    // At a width of 1280, an x of 0.25 becomes pixel 320.
    const glm::vec2 position{e.x * screenSize_.x, e.y * screenSize_.y};
    if (e.type == SDL_FINGERDOWN) touches_.down(owner, position);
    else if (e.type == SDL_FINGERMOTION) touches_.move(owner, position);
    else touches_.up(owner, position);
    pendingDevice_ = InputDevice::Touch;
}

void Input::injectWheel(float x, float y) {
    wheelPending_ += glm::vec2(x, y);
    pendingDevice_ = InputDevice::Mouse;
}

void Input::cancelTouches() {
    // Injected and scripted touches are left alone, so losing the focus does not disturb a test or
    // a replay.
    touches_.cancelAll(Source::Finger);
    touches_.cancelAll(Source::Mouse);
}

// SDL's "added" event carries a device index, while "removed", button and axis events carry an
// instance id. The index is used just to open the device; from then on the instance id is the key.
void Input::openController(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        log::warn("input: cannot open game controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    // A button or axis event may have created this entry already; it then keeps its state and
    // gains the handle.
    Controller& c = controllers_[id];
    if (c.handle) {
        SDL_GameControllerClose(handle);  // already open: SDL counted a second reference
        return;
    }
    c.handle = handle;
    const char* name = SDL_GameControllerName(handle);
    log::info("input: game controller connected: {}", name ? name : "(unnamed)");
}

void Input::closeController(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    if (it->second.handle) SDL_GameControllerClose(it->second.handle);
    // The controller's buttons and axes vanish with the entry, so a control it alone held shows as
    // released at the next updateControls(). The handle is closed first because the entry is what
    // stores it.
    controllers_.erase(it);
}

// ---- Injected and scripted input -------------------------------------------

Input::ControlState* Input::controlFor(const std::string& name) {
    // Does not log, unlike findControl(): play() turns a missing name into an exception and
    // injectControl() logs its own error.
    auto it = controlIndex_.find(name);
    return it == controlIndex_.end() ? nullptr : &controls_[it->second];
}

void Input::injectControl(const std::string& name, bool down) {
    ControlState* c = controlFor(name);
    if (!c) {
        log::error("input: no control named '{}' to inject", name);
        return;
    }
    // The scripted button is separate from the real keys, and a control is held while either is.
    // If a test releases jump while its key is still down, jump stays held.
    down ? c->scripted.press() : c->scripted.release();
    if (down) pendingDevice_ = InputDevice::Keyboard;
}

void Input::injectKey(const std::string& name, bool down) {
    const SDL_Keycode key = keyFromName(name);
    if (key == SDLK_UNKNOWN) {
        log::error("input: no key named '{}' to inject", name);
        return;
    }
    // Takes the path of a real key event, so each control bound to this key reacts too.
    keyEvent(key, down);
}

void Input::injectTouch(int index, float x, float y, TouchPhase phase) {
    // The index serves as the owner's id, so later phases with the same index reach the same
    // touch.
    const Owner owner{Source::Injected, 0, index};
    const glm::vec2 position{x, y};
    switch (phase) {
    case TouchPhase::Began: touches_.down(owner, position, index); break;
    case TouchPhase::Moved: touches_.move(owner, position); break;
    case TouchPhase::Stationary: break;  // a touch stays put by itself
    case TouchPhase::Ended: touches_.up(owner, position); break;
    case TouchPhase::Cancelled: touches_.up(owner, position, true); break;
    }
    pendingDevice_ = InputDevice::Touch;
}

void Input::play(ScriptedInput script) {
    // Control names are checked before anything is changed, so a script that is refused leaves the
    // current one playing.
    for (const auto& e : script.events())
        if (e.kind == ScriptedEvent::Kind::Control && !controlFor(e.name))
            throw DataError(script.source() + ":" + std::to_string(e.line) + ": unknown control '" + data::cut(e.name) + "'");
    script_ = std::move(script);
    scriptNext_ = 0;
    stoppedTime_ = 0.0;
    // With the origin at the latest step and stoppedTime_ cleared, scriptTime() is 0 right after
    // this call.
    scriptOrigin_ = engine_.time().lastStepTime();
}

void Input::apply(const ScriptedEvent& e) {
    // For controls and keys, an action other than Press releases; touches tell Move apart as well.
    const bool press = e.action == ScriptedEvent::Action::Press;
    switch (e.kind) {
    case ScriptedEvent::Kind::Control: injectControl(e.name, press); break;
    case ScriptedEvent::Kind::Key: keyEvent(e.key, press); break;
    case ScriptedEvent::Kind::Touch:
        if (press) touches_.down(kScriptOwner, e.position);
        else if (e.action == ScriptedEvent::Action::Move) touches_.move(kScriptOwner, e.position);
        else touches_.up(kScriptOwner, e.position);
        pendingDevice_ = InputDevice::Touch;
        break;
    }
}

// With an origin of 10.0, a last step at 12.5 and 1.5 seconds stood still, the script is at 4.0.
double Input::scriptTime() const { return engine_.time().lastStepTime() - scriptOrigin_ + stoppedTime_; }

// A script's clock is game time, plus the real time the game stood still
// (paused, or a help card up), so a script can also close what stopped it.
// A scripted event at game time t reaches the frame that runs the step after
// t's step, and that frame's behaviours see it right after that one step, so
// a replay plays the same at any frame rate. Frames that run no step (a fast
// display) leave it waiting, unless the game stands still and no step is coming.
void Input::playDueEvents() {
    const Time& time = engine_.time();
    // Real time is capped per frame, so one long hitch while paused cannot make a burst of later
    // events due at once.
    if (time.timeScale() == 0.0f) stoppedTime_ += std::min(time.unscaledDelta(), Time::kMaxFrameDelta);
    else if (time.frameSteps() == 0) return;
    // Events are applied in list order up to the first one in the future, so the list must be
    // sorted by time. With times 0.1, 0.1 and 0.3 and the clock at 0.2, the first two are applied
    // in this frame and scriptNext_ stops at 2.
    const double now = scriptTime() + kScriptTolerance;
    const auto& events = script_.events();
    while (scriptNext_ < events.size() && events[scriptNext_].time <= now) apply(events[scriptNext_++]);
}

// ---- The frame ---------------------------------------------------------------

void Input::beginFrame() {
    // Must come before the advances below, or scripted input would show one frame late.
    playDueEvents();
    for (auto& [key, state] : keys_) state.advance();
    for (auto& state : mouseButtons_) state.advance();
    for (auto& [id, c] : controllers_)
        for (auto& b : c.buttons) b.advance();
    touches_.advance();
    mousePosition_ = mouseRaw_;
    wheel_ = wheelPending_;
    wheelPending_ = glm::vec2(0.0f);
    // Must follow the key and controller advances, since bindingHeld() reads their held() of this
    // frame.
    updateControls();
    lastDevice_ = pendingDevice_;
}

bool Input::bindingHeld(const ControlBinding& binding) const {
    for (SDL_Keycode k : binding.keys) {
        // A lookup with find() because the method is const, and a key without an entry is simply
        // up.
        auto it = keys_.find(k);
        if (it != keys_.end() && it->second.held()) return true;
    }
    // Controllers are not assigned to players: a match on whichever one is connected holds the
    // control.
    for (const auto& [id, c] : controllers_) {
        for (auto b : binding.buttons)
            if (c.buttons[b].held()) return true;
        // The sign turns the wanted direction positive. With a dead zone of 0.25, a stick at -0.6
        // gives 0.6 for sign -1, which holds, and -0.6 for sign +1, which does not.
        for (const auto& a : binding.axes)
            if (c.axes[a.axis] * float(a.sign) > bindings_.deadZone()) return true;
    }
    return false;
}

void Input::updateControls() {
    const auto& table = bindings_.controls();
    for (size_t i = 0; i < table.size(); ++i) {
        ControlState& c = controls_[i];
        c.scripted.advance();
        // Edges come from the combined result, so pressing a second key of a control already held
        // gives no new "down", and "up" waits until the last source lets go.
        const bool held = c.scripted.held() || bindingHeld(table[i]);
        c.down = held && !c.held;
        c.up = !held && c.held;
        // Stored last: the two lines above compare with the previous frame's value.
        c.held = held;
    }
}

// ---- Queries -----------------------------------------------------------------

const ButtonState* Input::findKey(const std::string& name) const {
    const SDL_Keycode key = keyFromName(name);
    if (key == SDLK_UNKNOWN) {
        // insert() reports true just for a new entry, so a query made each frame logs once. The
        // prefix keeps a key and a control of the same name apart.
        if (warned_.insert("key " + name).second) log::warn("input: no key named '{}'", name);
        return nullptr;
    }
    auto it = keys_.find(key);
    // Null here means the key is valid but had no event yet; callers answer false as for an
    // unknown name, without a log line.
    return it == keys_.end() ? nullptr : &it->second;
}

bool Input::key(const std::string& name) const {
    const ButtonState* s = findKey(name);
    return s && s->held();
}

bool Input::keyDown(const std::string& name) const {
    const ButtonState* s = findKey(name);
    return s && s->wentDown();
}

bool Input::keyUp(const std::string& name) const {
    const ButtonState* s = findKey(name);
    return s && s->wentUp();
}

const ButtonState* Input::mouseState(MouseButton button) const {
    const auto i = size_t(button);
    // An enum can be cast from a number outside the array, so such a button gives null and its
    // queries return false.
    return i < mouseButtons_.size() ? &mouseButtons_[i] : nullptr;
}

bool Input::mouseButton(MouseButton button) const {
    const ButtonState* s = mouseState(button);
    return s && s->held();
}

bool Input::mouseButtonDown(MouseButton button) const {
    const ButtonState* s = mouseState(button);
    return s && s->wentDown();
}

bool Input::mouseButtonUp(MouseButton button) const {
    const ButtonState* s = mouseState(button);
    return s && s->wentUp();
}

const Input::ControlState* Input::findControl(const std::string& name) const {
    auto it = controlIndex_.find(name);
    if (it != controlIndex_.end()) return &controls_[it->second];
    if (warned_.insert("control " + name).second) log::warn("input: no control named '{}'", name);
    return nullptr;
}

bool Input::control(const std::string& name) const {
    const ControlState* c = findControl(name);
    return c && c->held;
}

bool Input::controlDown(const std::string& name) const {
    const ControlState* c = findControl(name);
    return c && c->down;
}

bool Input::controlUp(const std::string& name) const {
    const ControlState* c = findControl(name);
    return c && c->up;
}

}  // namespace engine
