#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Codecs.h"
#include <string>

namespace engine {

struct Collision;
class Collider;
class Time;
class Random;

// Base of every game behaviour. The engine calls the hooks below; within one
// scene load every awake runs before any start.
class Behaviour : public Component {
public:
    Behaviour() : Component(AsBehaviour{}) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void awake() {}          // once, when first active after creation
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}          // once, before the first update or physics step
    virtual void update() {}         // every frame
    virtual void fixedUpdate() {}    // every physics step
    virtual void lateUpdate() {}     // after every update of the frame
    virtual void onDestroy() {}
    // The application went to the background (true: a phone call, the home
    // button, the screen locked) or came back (false). The store is committed
    // right after every behaviour heard of the background.
    virtual void onApplicationPause(bool paused) {}

    // Contact hooks, filled by the physics layer after each step.
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    // Timed calls of a named operation, in game seconds.
    void invoke(const std::string& operation, float delay);
    void invokeRepeating(const std::string& operation, float delay, float interval);
    void cancelInvoke(const std::string& operation);
    void cancelInvoke();
    bool isInvoking(const std::string& operation) const;

    // Resumable routines; they end with the object and stop when it is deactivated.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Shorthands for the services every behaviour uses.
    float now() const;
    float deltaTime() const;
    Time& time() const;
    Random& random() const;

    static void describe(ClassBuilder<Behaviour>&) {}

private:
    friend class Object;
    friend class Scene;
    void activityChanged() override;
    // Its object became active: awake once, then onEnable when enabled; the
    // start follows before its first update.
    void activate();
    // Its object became inactive: onDisable, and its routines stop.
    void deactivate();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
};

}  // namespace engine
