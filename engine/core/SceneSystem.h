#pragma once

namespace engine {

class Scene;

// A per-scene service of an engine module (physics, rendering, animation, ...),
// driven by the main loop at fixed points of every frame.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Right after the behaviours' physics step: simulate and report contacts.
    virtual void physicsStep(Scene&, float dt) {}
    // After the frame's updates, timed calls and routines (animators, particles).
    virtual void afterUpdate(Scene&, float dt) {}
    // After the late updates, just before drawing.
    virtual void beforeRender(Scene&, float dt) {}
    // The scene's non-persistent objects are gone; a new scene is about to load.
    virtual void sceneCleared(Scene&) {}
};

}  // namespace engine
