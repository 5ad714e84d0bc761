/*
 * Simulates one emitter's particles and turns them into draw items. Each simulate call first
 * advances the live particles, then, while playing, fires due bursts and emits at the steady rate;
 * both go through spawn, which refuses once maxParticles are alive. Positions and velocities are
 * kept in world or emitter space according to simulationSpace, and collectDrawItems applies the
 * emitter's matrix only for the latter. attached registers the emitter with the scene's
 * EmitterSystem and DrawList, and detached must undo both because they hold raw pointers to it.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/particles/EmitterSystem.h"
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine {

namespace {

// Applies rotation, scale and flip but no translation, as directions and offsets need.
glm::vec2 linearPart(const glm::mat3& m, glm::vec2 v) { return glm::vec2(m[0]) * v.x + glm::vec2(m[1]) * v.y; }

glm::vec2 originOf(const glm::mat3& m) { return glm::vec2(m[2]); }

// A sprite-space to world matrix: translate, rotate (degrees), uniform scale.
glm::mat3 placement(glm::vec2 position, float degrees, float scale) {
    // The first two columns are the rotated, scaled axes: 90 degrees at scale 2 sends the sprite's
    // x axis to (0, 2).
    const float r = glm::radians(degrees);
    const float c = std::cos(r) * scale, s = std::sin(r) * scale;
    return glm::mat3(c, s, 0.0f, -s, c, 0.0f, position.x, position.y, 1.0f);
}

}  // namespace

void ParticleEmitter::describe(ClassBuilder<ParticleEmitter>& b) {
    b.field("playOnAwake", &ParticleEmitter::playOnAwake)
        .field("looping", &ParticleEmitter::looping)
        .field("duration", &ParticleEmitter::duration)
        .field("emissionRate", &ParticleEmitter::emissionRate)
        .field("bursts", &ParticleEmitter::bursts)
        .field("maxParticles", &ParticleEmitter::maxParticles)
        .field("startLifetime", &ParticleEmitter::startLifetime)
        .field("startSpeed", &ParticleEmitter::startSpeed)
        .field("direction", &ParticleEmitter::direction)
        .field("spread", &ParticleEmitter::spread)
        .field("radius", &ParticleEmitter::radius)
        .field("startSize", &ParticleEmitter::startSize)
        .field("startRotation", &ParticleEmitter::startRotation)
        .field("angularSpeed", &ParticleEmitter::angularSpeed)
        .field("startColor", &ParticleEmitter::startColor)
        .field("sizeOverLife", &ParticleEmitter::sizeOverLife)
        .field("colorOverLife", &ParticleEmitter::colorOverLife)
        .field("gravityModifier", &ParticleEmitter::gravityModifier)
        .field("acceleration", &ParticleEmitter::acceleration)
        .field("simulationSpace", &ParticleEmitter::simulationSpace)
        .field("sprite", &ParticleEmitter::sprite)
        .field("sortingLayer", &ParticleEmitter::sortingLayer)
        .field("order", &ParticleEmitter::order)
        .operation("play", &ParticleEmitter::play)
        .operation("stop", &ParticleEmitter::stop)
        .operation("clear", &ParticleEmitter::clear)
        .operation("restart", &ParticleEmitter::restart)
        .operation("emit", &ParticleEmitter::emit)
        .operation("setEmissionRate", &ParticleEmitter::setEmissionRate);
}

void ParticleEmitter::attached() {
    ensurePool();
    system_ = &scene().system<EmitterSystem>();
    system_->add(this);
    scene().system<DrawList>().add(this);
}

void ParticleEmitter::detached() {
    if (system_) system_->remove(this);
    if (auto* list = scene().findSystem<DrawList>()) list->remove(this);
    system_ = nullptr;
}

void ParticleEmitter::activityChanged() {
    // Also called when only the layer changed: act on real transitions.
    const bool active = object().activeInHierarchy();
    // Without this check a layer change on an active object would restart the effect.
    if (active == wasActive_) return;
    wasActive_ = active;
    if (active) {
        if (playOnAwake) restart();
    } else {
        // Both calls are needed: stop alone leaves particles alive, and clear alone leaves
        // emission running.
        stop();
        clear();
    }
}

void ParticleEmitter::ensurePool() {
    // maxParticles is a public field that can be set without setMaxParticles, so it is clamped
    // here too; a negative value cast to size_t would become a huge reservation.
    maxParticles = std::max(0, maxParticles);
    if (particles_.capacity() < size_t(maxParticles)) particles_.reserve(size_t(maxParticles));
}

void ParticleEmitter::setMaxParticles(int count) {
    maxParticles = std::max(0, count);
    ensurePool();
    // Cuts from the end of the pool. Since advance fills gaps with the last particle, those
    // dropped need not be the youngest.
    if (particles_.size() > size_t(maxParticles)) particles_.resize(size_t(maxParticles));
}

void ParticleEmitter::play() {
    if (playing_) return;
    ensurePool();
    playing_ = true;
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    hasLastOrigin_ = false;  // a moved emitter must not smear its first particles from the old place
}

void ParticleEmitter::stop() { playing_ = false; }

void ParticleEmitter::clear() { particles_.clear(); }

void ParticleEmitter::restart() {
    clear();
    // play returns early while playing_ is set, so the flag must be dropped first for the cycle to
    // start over.
    playing_ = false;
    play();
}

void ParticleEmitter::emit(int count) {
    ensurePool();
    const glm::mat3 toWorld = transform().localToWorld();
    const glm::vec2 accel = simulationAcceleration(toWorld);
    for (int i = 0; i < count; ++i)
        if (!spawn(toWorld, originOf(toWorld), 0.0f, accel)) break;
}

bool ParticleEmitter::isAlive(bool includeChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!includeChildren) return false;
    // Walks the descendants with an explicit stack. An inactive object is skipped with its whole
    // subtree, and each emitter found is asked only about itself because the walk already covers
    // its children.
    std::vector<const Transform*> pending(transform().children().begin(), transform().children().end());
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        if (!t->object().activeInHierarchy()) continue;
        for (auto& c : t->object().components())
            if (auto* e = dynamic_cast<const ParticleEmitter*>(c.get()); e && e->isAlive(false)) return true;
        pending.insert(pending.end(), t->children().begin(), t->children().end());
    }
    return false;
}

glm::vec2 ParticleEmitter::particlePosition(int index) const {
    // at() throws std::out_of_range for a bad index, negative ones included, since they wrap to
    // huge values.
    const glm::vec2 p = particles_.at(size_t(index)).position;
    if (simulationSpace == SimulationSpace::World) return p;
    return glm::vec2(transform().localToWorld() * glm::vec3(p, 1.0f));
}

// A constant or reversed range returns min and uses up no random number.
float ParticleEmitter::draw(const FloatRange& range) const {
    return range.max > range.min ? engine().random().range(range.min, range.max) : range.min;
}

glm::vec2 ParticleEmitter::simulationAcceleration(const glm::mat3& toWorld) const {
    glm::vec2 world = acceleration;
    if (gravityModifier != 0.0f) world += gravityModifier * (system_ ? system_->gravity() : glm::vec2(0.0f, -9.81f));
    if (simulationSpace == SimulationSpace::World || world == glm::vec2(0.0f)) return world;
    // Local particles need the force in the emitter's axes. For an emitter turned 90 degrees
    // counterclockwise, world (0, -9.81) becomes local (-9.81, 0), which the emitter's matrix
    // turns back to straight down when drawn.
    const glm::mat2 linear{glm::vec2(toWorld[0]), glm::vec2(toWorld[1])};
    // An emitter scaled to nothing along an axis has no inverse, so its particles get no force.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return glm::vec2(0.0f);
    return glm::inverse(linear) * world;
}

// False means only that the pool is full, which tells the calling loops to give up. `age` is how
// long ago within this step the particle was born.
bool ParticleEmitter::spawn(const glm::mat3& toWorld, glm::vec2 origin, float age, glm::vec2 accel) {
    if (particles_.size() >= size_t(maxParticles)) return false;
    // A direction of 90 with a spread of 30 gives angles from 75 to 105 degrees.
    const float angle = glm::radians(spread > 0.0f ? direction + draw({-0.5f * spread, 0.5f * spread}) : direction);
    glm::vec2 dir(std::cos(angle), std::sin(angle));
    glm::vec2 offset(0.0f);
    if (radius > 0.0f) {
        // Without the root, particles would crowd the centre. A random 0.25 gives half the radius,
        // and that inner disc holds a quarter of the area.
        const float r = radius * std::sqrt(engine().random().value());  // uniform over the disc
        const float a = glm::radians(draw({0.0f, 360.0f}));
        offset = {r * std::cos(a), r * std::sin(a)};
    }
    const float speed = draw(startSpeed);

    Particle p{};
    if (simulationSpace == SimulationSpace::World) {
        glm::vec2 worldDir = linearPart(toWorld, dir);
        const float len = std::sqrt(worldDir.x * worldDir.x + worldDir.y * worldDir.y);
        // Normalized so that the emitter's scale turns or flips the spray without changing its
        // speed; a vanishing direction falls back to the unrotated one.
        dir = len > 1e-6f ? worldDir / len : dir;
        p.position = origin + linearPart(toWorld, offset);
    } else {
        p.position = offset;
    }
    p.velocity = dir * speed;
    // The floor keeps the age / lifetime division in collectDrawItems away from zero.
    p.lifetime = std::max(1e-4f, draw(startLifetime));
    p.size = draw(startSize);
    p.rotation = draw(startRotation);
    p.angularSpeed = draw(angularSpeed);
    p.age = 0.0f;
    if (age >= p.lifetime) return true;  // born and gone within the step
    if (age > 0.0f) {
        // Born part-way through the step: catch up on the time it has lived.
        p.position += p.velocity * age + 0.5f * accel * age * age;
        // Must follow the position update, which uses the velocity at birth.
        p.velocity += accel * age;
        p.rotation += p.angularSpeed * age;
        p.age = age;
    }
    particles_.push_back(p);
    return true;
}

void ParticleEmitter::advance(float dt, glm::vec2 accel) {
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        // The last particle moves into the gap and i stays put, so the moved one still gets its
        // own step.
        if (p.age >= p.lifetime) {
            // Order does not matter; keep the pool dense.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularSpeed * dt;
        ++i;
    }
}

// The interval includes `from` but not `to`, so adjoining steps fire a burst once: one at 0.5 is
// skipped by 0.25 to 0.5 and fired by 0.5 to 0.75. A full pool ends the whole call.
void ParticleEmitter::fireBursts(float from, float to, const glm::mat3& toWorld) {
    if (bursts.empty()) return;
    const glm::vec2 accel = simulationAcceleration(toWorld);
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to)
            for (int i = 0; i < b.count; ++i)
                if (!spawn(toWorld, originOf(toWorld), 0.0f, accel)) return;
}

void ParticleEmitter::emitContinuous(float dt, const glm::mat3& toWorld, glm::vec2 accel) {
    if (emissionRate <= 0.0f) return;
    const float before = emitDebt_;
    // At rate 10, a debt of 0.5 and a dt of 0.25 give 3 due and no debt left. They are born at
    // fractions 0.2, 0.6 and 1 of the step, with ages 0.2, 0.1 and 0 seconds. The debt is settled
    // before spawning, so particles refused by a full pool are not made up later.
    emitDebt_ += emissionRate * dt;
    const int due = int(emitDebt_);
    emitDebt_ -= float(due);
    const glm::vec2 now = originOf(toWorld);
    const glm::vec2 from = hasLastOrigin_ ? lastOrigin_ : now;
    for (int j = 1; j <= due; ++j) {
        // The j-th particle of the step was due at this fraction of it; a
        // moving emitter leaves an even trail instead of clumps per frame.
        const float at = std::clamp((float(j) - before) / (emissionRate * dt), 0.0f, 1.0f);
        if (!spawn(toWorld, from + (now - from) * at, dt * (1.0f - at), accel)) break;
    }
}

void ParticleEmitter::simulate(float dt) {
    if (dt <= 0.0f) return;
    const glm::mat3 toWorld = transform().localToWorld();
    const glm::vec2 accel = simulationAcceleration(toWorld);
    // Runs before emission because spawn already moves new particles through their part of this
    // step; advancing them as well would count that time twice.
    advance(dt, accel);

    if (playing_) {
        ensurePool();
        const float from = time_;
        time_ += dt;
        // With no positive duration, a looping emitter runs one endless cycle: time_ keeps growing
        // and bursts do not repeat.
        const bool cycles = duration > 0.0f;
        fireBursts(from, cycles ? std::min(time_, duration) : time_, toWorld);
        emitContinuous(dt, toWorld, accel);
        if (cycles && time_ >= duration) {
            if (looping) {
                // The overshoot starts the next cycle: with a duration of 5, a time of 5.25 wraps
                // to 0.25, and bursts from 0 up to 0.25 fire in this same step.
                time_ = std::fmod(time_ - duration, duration);
                fireBursts(0.0f, time_, toWorld);
            } else {
                playing_ = false;
                time_ = duration;
            }
        } else if (!cycles && !looping) {
            playing_ = false;  // a zero-length cycle is its bursts at time 0
        }
    }
    // Stored last, since emitContinuous needs the previous step's place to spread births along the
    // path.
    lastOrigin_ = originOf(toWorld);
    hasLastOrigin_ = true;
}

void ParticleEmitter::collectDrawItems(std::vector<DrawItem>& out) const {
    if (!sprite || particles_.empty() || !object().activeInHierarchy()) return;
    const float width = sprite->size.x > 1e-4f ? sprite->size.x : 1.0f;
    const bool local = simulationSpace == SimulationSpace::Local;
    const glm::mat3 toWorld = local ? transform().localToWorld() : glm::mat3(1.0f);
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        const float size = p.size * (sizeOverLife.x + (sizeOverLife.y - sizeOverLife.x) * t);
        const Color tint = colorOverLife.at(t);
        DrawItem item;
        item.sprite = sprite;
        // Dividing by the sprite's width makes `size` the drawn width: a sprite 2 wide at size 0.5
        // is scaled by 0.25.
        item.transform = placement(p.position, p.rotation, size / width);
        // The emitter's matrix goes on the left, so the particle is placed in emitter space first
        // and then carried into the world.
        if (local) item.transform = toWorld * item.transform;
        item.color = {startColor.r * tint.r, startColor.g * tint.g, startColor.b * tint.b, startColor.a * tint.a};
        item.sortingLayer = sortingLayer;
        item.order = order;
        out.push_back(std::move(item));
    }
}

}  // namespace engine
