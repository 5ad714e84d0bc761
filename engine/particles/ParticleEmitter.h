#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class EmitterSystem;

// A particle effect: one sprite, a fixed pool of particles, continuous and
// burst emission. Effects are shown by moving one long-lived emitter and
// restarting it, so restart and emit never allocate: the pool is reserved to
// maxParticles up front and particles beyond it are not emitted.
//
// The settings below are designer data and may be changed at any time; they
// apply to particles emitted afterwards (sizes and colours over life apply to
// live particles too). Angles are degrees; directions are in the emitter's local
// space (90 = the emitter's up), so a flipped or rotated emitter sprays its way.
// In World space speeds, sizes and radius are world units; in Local space they
// are the emitter's local units and the whole effect follows its transform.
class ParticleEmitter : public Component, public Drawable {
public:
    static void describe(ClassBuilder<ParticleEmitter>& b);

    // Playback.
    bool playOnAwake = true;  // plays (from the start) whenever the object becomes active
    bool looping = true;      // the emission cycle repeats; otherwise it ends after `duration`
    float duration = 5.0f;    // seconds of one emission cycle
    float emissionRate = 10.0f;          // particles per second while playing
    std::vector<ParticleBurst> bursts;   // fired at their times in every cycle
    int maxParticles = 100;

    // Each particle at birth.
    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{2.0f};
    float direction = 90.0f;  // centre of the spray
    float spread = 0.0f;      // full width of the spray (360 = all around)
    float radius = 0.0f;      // born anywhere within a disc of this radius
    FloatRange startSize{0.2f};  // the sprite's width
    FloatRange startRotation{0.0f};
    FloatRange angularSpeed{0.0f};  // degrees per second
    Color startColor;

    // Over each particle's life (0 at birth, 1 at death).
    glm::vec2 sizeOverLife{1.0f, 1.0f};  // multipliers of the start size at birth and death
    ColorGradient colorOverLife;          // multiplies the start colour

    // Forces, both in world axes (a Local emitter turns them into its own axes,
    // so they pull the same way on screen): gravityModifier scales the scene's
    // particle gravity (EmitterSystem::gravity(), (0, -9.81) unless the level
    // sets it); acceleration is a plain constant in world units/s² added to it.
    float gravityModifier = 0.0f;
    glm::vec2 acceleration{0.0f};
    SimulationSpace simulationSpace = SimulationSpace::World;

    // Drawing.
    Sprite sprite;
    int sortingLayer = 0;
    int order = 0;

    // Starts the emission cycle; does nothing while already playing.
    void play();
    // Stops emitting; live particles finish their lives.
    void stop();
    // Removes every live particle (emission state unchanged).
    void clear();
    // Clear and play from the start of the cycle, bursts included.
    void restart();
    // n particles now, at the emitter's current place, playing or not.
    void emit(int count);
    void setEmissionRate(float perSecond) { emissionRate = perSecond < 0.0f ? 0.0f : perSecond; }
    // Grows the pool if needed; live particles beyond the new cap are dropped.
    void setMaxParticles(int count);

    bool isPlaying() const { return playing_; }
    // Emitting or with live particles, by default also any emitter below it.
    bool isAlive(bool includeChildren = true) const;
    int particleCount() const { return int(particles_.size()); }
    // A live particle's position in world space.
    glm::vec2 particlePosition(int index) const;
    // Seconds into the current emission cycle.
    float cycleTime() const { return time_; }

    // Advances the particles and the emission by dt game seconds (the scene's
    // EmitterSystem calls this once per frame).
    void simulate(float dt);

    void attached() override;
    void detached() override;
    void activityChanged() override;
    void collectDrawItems(std::vector<DrawItem>& out) const override;

private:
    struct Particle {
        glm::vec2 position;  // in the simulation space
        glm::vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float angularSpeed;
    };

    void ensurePool();
    void advance(float dt, glm::vec2 accel);
    void fireBursts(float from, float to, const glm::mat3& toWorld);
    void emitContinuous(float dt, const glm::mat3& toWorld, glm::vec2 accel);
    // Spawns one particle at `origin` (world space, or ignored when Local); false when the pool is full.
    bool spawn(const glm::mat3& toWorld, glm::vec2 origin, float age, glm::vec2 accel);
    glm::vec2 simulationAcceleration(const glm::mat3& toWorld) const;
    float draw(const FloatRange& range) const;

    std::vector<Particle> particles_;
    EmitterSystem* system_ = nullptr;
    bool playing_ = false;
    bool wasActive_ = false;
    float time_ = 0.0f;       // seconds into the cycle
    float emitDebt_ = 0.0f;   // fraction of a particle owed by the emission rate
    glm::vec2 lastOrigin_{0.0f};  // where the emitter was at the end of the last step
    bool hasLastOrigin_ = false;
};

}  // namespace engine
