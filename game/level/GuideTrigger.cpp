/*
 * Freezes the game for a help card and remembers in the store that it was closed. Control passes
 * from `start`, which reads the saved state, to the trigger, which stops time, to `update`, which
 * unlocks closing, and to `Resume`, which restarts time and saves. `action`, `canresume` and
 * `imdone` mark these stages.
 */
#include "game/level/GuideTrigger.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/store/Store.h"

namespace game {

namespace {

void show(engine::Transform* t, bool shown) {
    if (t) t->object().setActive(shown);
}

}  // namespace

void GuideTrigger::describe(engine::ClassBuilder<GuideTrigger>& b) {
    b.field("G", &GuideTrigger::G)
        .field("ShowObj", &GuideTrigger::ShowObj)
        .field("HideObj", &GuideTrigger::HideObj)
        .field("pauseButton", &GuideTrigger::pauseButton)
        .field("mainBtn", &GuideTrigger::mainBtn)
        .field("timeFreeze", &GuideTrigger::timeFreeze)
        .operation("Resume", &GuideTrigger::Resume);
}

double GuideTrigger::realNow() const { return time().realTime(); }

void GuideTrigger::start() {
    canresume = action = imdone = false;
    auto& store = engine().store();
    if (!store.hasKey(G)) {
        store.setInt(G, 0);
        store.commit();
    }
    if (store.getInt(G) == 1) {
        // Both flags set make the trigger, `update` and `Resume` all do nothing for a finished
        // tutorial.
        action = imdone = true;
        show(mainBtn, true);
    } else {
        // Until the card introduces it, the button it teaches is not there yet.
        show(mainBtn, false);
    }
}

void GuideTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player") || action) return;
    for (engine::Transform* t : ShowObj) show(t, true);
    show(mainBtn, true);
    show(pauseButton, false);
    action = true;
    time().setTimeScale(0.0f);
    // Entering at real time 10 with the default 1.5 lets the card close after 11.5.
    timeToResume = float(realNow()) + timeFreeze;
}

void GuideTrigger::update() {
    // Game time stands still while the card is up, so the wait is in real time.
    if (action && !imdone && realNow() > timeToResume) canresume = true;
}

void GuideTrigger::Resume() {
    if (!canresume || imdone) return;
    for (engine::Transform* t : HideObj) show(t, false);
    show(pauseButton, true);
    imdone = true;
    time().setTimeScale(1.0f);
    auto& store = engine().store();
    // Saved only on closing, so a run left while the card is up shows it again next time.
    store.setInt(G, 1);
    store.commit();
}

}  // namespace game
