#pragma once
#include "engine/input/Touch.h"
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// Turns touch events from every source (fingers, the mouse standing in, a
// script, tests) into the frame's list of touches with stable indices and
// phases. Events are queued as they arrive and applied in order by advance(),
// once per frame, so "began" and "ended" mean "since the previous frame".
class TouchTracker {
public:
    static constexpr int kMaxTouches = 20;

    enum class Source { Finger, Mouse, Script, Injected };
    // Who a touch belongs to: a finger of a touch device, the mouse, the script,
    // or an injected touch (whose id is the index it asked for).
    struct Owner {
        Source source = Source::Finger;
        std::int64_t device = 0;
        std::int64_t id = 0;
        bool operator==(const Owner&) const = default;
    };

    // A new touch takes the lowest free index, or `index` when given. The mouse
    // only starts a touch while no other touch is down, so on a touch device a
    // mouse never adds a second finger.
    void down(Owner owner, glm::vec2 position, int index = -1);
    void move(Owner owner, glm::vec2 position);
    void up(Owner owner, glm::vec2 position, bool cancelled = false);
    // Cancels every touch of this source that is down (the app lost focus).
    void cancelAll(Source source);

    // Applies the queued events and publishes this frame's touches. A touch that
    // began and ended between two frames shows Began now and Ended next frame;
    // an Ended or Cancelled touch is listed for exactly one frame.
    void advance();

    const std::vector<Touch>& touches() const { return touches_; }

private:
    enum class Kind { Down, Move, Up, Cancel, CancelAll };
    struct Event {
        Kind kind;
        Owner owner;
        glm::vec2 position{0.0f};
        int index = -1;
    };
    struct Slot {
        bool live = false;      // listed this frame (or about to be)
        bool finished = false;  // ended or cancelled: listed once more, then freed
        bool cancelled = false;
        bool began = false;
        bool moved = false;
        Owner owner;
        glm::vec2 position{0.0f};
        glm::vec2 shown{0.0f};  // position the previous frame reported
    };

    // The touch of this owner that is still down, if any.
    Slot* slotOf(const Owner& owner);
    bool otherThanMouseDown() const;
    // Applies one event; returns false when it must wait for the next frame.
    bool apply(const Event& event);
    void start(const Event& event);

    std::array<Slot, kMaxTouches> slots_{};
    std::vector<Event> queue_;
    std::vector<Touch> touches_;
};

}  // namespace engine
