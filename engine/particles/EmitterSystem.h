#pragma once
#include "engine/core/SceneSystem.h"
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class ParticleEmitter;

// Simulates the scene's particle emitters once per frame, after the updates,
// with the scaled frame delta: a time scale of 0 freezes every effect.
class EmitterSystem : public SceneSystem {
public:
    explicit EmitterSystem(Scene&) {}

    void add(ParticleEmitter* emitter) { emitters_.push_back(emitter); }
    void remove(ParticleEmitter* emitter) { std::erase(emitters_, emitter); }
    const std::vector<ParticleEmitter*>& emitters() const { return emitters_; }

    // What gravityModifier multiplies; a level can match it to its physics world.
    glm::vec2 gravity() const { return gravity_; }
    void setGravity(glm::vec2 g) { gravity_ = g; }

    void afterUpdate(Scene& scene, float dt) override;

private:
    std::vector<ParticleEmitter*> emitters_;
    glm::vec2 gravity_{0.0f, -9.81f};
};

}  // namespace engine
