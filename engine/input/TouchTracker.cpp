/*
 * Queues touch events as they arrive and replays them once per frame against a fixed set of slots,
 * whose positions in the array are the touch indices. advance() frees the slots that ended last
 * time, applies the queue in order, then derives each touch's phase and delta. An event that
 * cannot be shown yet goes back in the queue for the next frame.
 */
#include "engine/input/TouchTracker.h"
#include <algorithm>

namespace engine {

void TouchTracker::down(Owner owner, glm::vec2 position, int index) {
    queue_.push_back({Kind::Down, owner, position, index});
}

void TouchTracker::move(Owner owner, glm::vec2 position) { queue_.push_back({Kind::Move, owner, position}); }

void TouchTracker::up(Owner owner, glm::vec2 position, bool cancelled) {
    queue_.push_back({cancelled ? Kind::Cancel : Kind::Up, owner, position});
}

void TouchTracker::cancelAll(Source source) {
    Owner any;
    any.source = source;
    queue_.push_back({Kind::CancelAll, any});
}

// A finished slot is skipped, so the same owner can land again while its old touch is still
// listed.
TouchTracker::Slot* TouchTracker::slotOf(const Owner& owner) {
    for (auto& s : slots_)
        if (s.live && !s.finished && s.owner == owner) return &s;
    return nullptr;
}

bool TouchTracker::otherThanMouseDown() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) {
        return s.live && !s.finished && s.owner.source != Source::Mouse;
    });
}

void TouchTracker::start(const Event& e) {
    if (slotOf(e.owner)) return;  // already down: a duplicate event
    if (e.owner.source == Source::Mouse && otherThanMouseDown()) return;
    int index = e.index;
    if (index < 0) {
        auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.live; });
        if (free == slots_.end()) return;  // more fingers than we track
        index = int(free - slots_.begin());
    }
    if (index >= kMaxTouches || slots_[size_t(index)].live) return;
    Slot& s = slots_[size_t(index)];
    s = Slot{};
    s.live = s.began = true;
    s.owner = e.owner;
    // Both start equal, so a touch that lands and stays put has a delta of zero.
    s.position = s.shown = e.position;
}

bool TouchTracker::apply(const Event& e) {
    if (e.kind == Kind::Down) {
        start(e);
        return true;
    }
    Slot* s = slotOf(e.owner);
    if (!s) return true;  // nothing of this owner is down: nothing to change
    if (e.kind == Kind::Move) {
        s->position = e.position;
        s->moved = true;
        return true;
    }
    if (s->began) return false;  // the frame that shows it began cannot also end it
    s->position = e.position;
    s->finished = true;
    s->cancelled = e.kind == Kind::Cancel;
    return true;
}

void TouchTracker::advance() {
    for (auto& s : slots_) {
        if (s.live && s.finished) s = Slot{};
        s.began = s.moved = false;
    }

    // Events of an owner that had to wait keep waiting behind it, in order.
    std::vector<Event> waiting;
    auto mustWait = [&](const Owner& o) {
        return std::any_of(waiting.begin(), waiting.end(), [&](const Event& w) { return w.owner == o; });
    };
    std::vector<Event> queue;
    queue.swap(queue_);
    for (const Event& e : queue) {
        if (e.kind == Kind::CancelAll) {
            for (auto& s : slots_) {
                if (!s.live || s.finished || s.owner.source != e.owner.source) continue;
                // The cancel is split per touch, so one that began this frame can wait alone while
                // the others end now.
                Event cancel{Kind::Cancel, s.owner, s.position};
                if (mustWait(s.owner) || !apply(cancel)) waiting.push_back(cancel);
            }
            continue;
        }
        // Take Down, Up, Down of one finger in a single frame: the Up waits, so the second Down
        // waits too; applied at once it would be dropped as a duplicate.
        if (mustWait(e.owner) || !apply(e)) waiting.push_back(e);
    }
    // Kept events go ahead of those queued after this call, which keeps each owner's order.
    queue_ = std::move(waiting);

    touches_.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.live) continue;
        TouchPhase phase = s.began      ? TouchPhase::Began
                           : s.finished ? (s.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended)
                           : s.moved    ? TouchPhase::Moved
                                        : TouchPhase::Stationary;
        // Delta is measured between frames, not events: shown at x 100, then moved to 110 and 130,
        // it reports 30.
        touches_.push_back({int(i), phase, s.position, s.position - s.shown});
        s.shown = s.position;
    }
}

}  // namespace engine
