/*
 * Runs a behaviour's awake, onEnable and onDisable hooks as its object's activity or its own
 * enabled flag changes, and passes timed calls and routines to the scene's scheduler.
 * enabledCalled_ is shared by setEnabled(), activate() and deactivate() and keeps onEnable and
 * onDisable strictly alternating, whichever of them makes the change.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; activate() reads it when the object becomes
    // active.
    if (!object().activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        onEnable();
        scene().behaviourActivated(*this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        onDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && object().activeInHierarchy(); }

void Behaviour::activityChanged() {}

void Behaviour::activate() {
    if (!awoken_) {
        // Set before the hook, so an activation caused from inside awake() does not run it a
        // second time.
        awoken_ = true;
        guardedHook(*this, "awake", [&] { awake(); });
    }
    // awake may have deactivated the object or disabled the behaviour.
    if (enabled_ && !enabledCalled_ && object().activeInHierarchy()) {
        // Also set ahead of its hook: if onEnable() calls setEnabled(false), that call finds the
        // flag true and runs the matching onDisable().
        enabledCalled_ = true;
        guardedHook(*this, "onEnable", [&] { onEnable(); });
    }
    scene().behaviourActivated(*this);
}

void Behaviour::deactivate() {
    if (enabledCalled_) {
        enabledCalled_ = false;
        guardedHook(*this, "onDisable", [&] { onDisable(); });
    }
    // Reached whether or not the behaviour was enabled. setEnabled(false) does not come through
    // here, so disabling alone leaves routines to the scheduler.
    scene().scheduler().stopAll(*this);
}

void Behaviour::invoke(const std::string& operation, float delay) { scene().scheduler().invoke(*this, operation, delay); }

void Behaviour::invokeRepeating(const std::string& operation, float delay, float interval) {
    scene().scheduler().invoke(*this, operation, delay, interval);
}

void Behaviour::cancelInvoke(const std::string& operation) { scene().scheduler().cancel(*this, operation); }
void Behaviour::cancelInvoke() { scene().scheduler().cancelAll(*this); }
bool Behaviour::isInvoking(const std::string& operation) const { return scene().scheduler().isPending(*this, operation); }

// Returns 0 when the routine is refused; it is then dropped, not kept for the next activation.
RoutineId Behaviour::startRoutine(Routine routine) {
    // As with any engine, an inactive object runs no routines.
    if (!object().activeInHierarchy() || object().isDestroyed()) return 0;
    return scene().scheduler().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) { scene().scheduler().stop(id); }
void Behaviour::stopAllRoutines() { scene().scheduler().stopAll(*this); }

float Behaviour::now() const { return engine().time().now(); }
float Behaviour::deltaTime() const { return engine().time().delta(); }
Time& Behaviour::time() const { return engine().time(); }
Random& Behaviour::random() const { return engine().random(); }

}  // namespace engine
