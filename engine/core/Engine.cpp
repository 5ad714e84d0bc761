/*
 * Owns the scene, loader, services and store, and advances the game one frame at a time. frame()
 * turns real time into scaled game time, collects it in an accumulator and spends it in fixed
 * physics steps, with updates, systems and services run around them. Two clocks result, stepTime_
 * for physics and frameTime_ for updates, and now_ follows whichever is being run.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Files.h"
#include "engine/data/Loader.h"
#include "engine/store/Store.h"
#include <algorithm>

namespace engine {

Engine::Engine(EngineOptions options) : options_(std::move(options)), random_(options_.seed) {
    dataDir_ = options_.dataDir.empty() ? files::playerDataDir() : options_.dataDir;
    scene_ = std::make_unique<Scene>(*this);
    loader_ = std::make_unique<Loader>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // The scene's objects may still talk to services and the store while they go.
    scene_.reset();
    serviceOrder_.clear();
    services_.clear();
    store_.reset();  // commits what is pending, as a normal quit does
}

Store& Engine::store() {
    // Made on first use, so a run that never asks for the store does not open the save file.
    if (!store_) store_ = std::make_unique<Store>(files::join(dataDir_, "save.db"));
    return *store_;
}

void Engine::frame(float realDelta) {
    realDelta = std::max(0.0f, realDelta);
    time_.unscaledDelta_ = realDelta;
    time_.realTime_ += realDelta;
    ++time_.frameCount_;

    // The cap limits how much game time one long stall can add; realTime_ above still takes the
    // whole delay.
    const float scaled = std::min(realDelta, Time::kMaxFrameDelta) * time_.timeScale_ * time_.gameSpeed_;
    time_.accumulator_ += scaled;
    int steps = 0;
    // Only counts the steps; the loop below takes them off the accumulator. The small tolerance
    // keeps a step that rounding left a hair short.
    for (double left = time_.accumulator_; left >= Time::kFixedStep - 1e-7; left -= Time::kFixedStep) ++steps;
    // Worked out before the loop, because finishFrame() moves frameTime_.
    const double end = time_.frameTime_ + scaled;

    beginFrame(steps);
    for (int i = 0; i < steps; ++i) {
        // Each further step gets an update pass of its own. With 3 steps, beginFrame() is given 3,
        // 2 and 1, and the last pass ends at the frame's end; with none, a single pass runs
        // without physics.
        if (i > 0) {
            finishFrame(time_.stepTime_);
            beginFrame(steps - i);
        }
        time_.accumulator_ -= Time::kFixedStep;
        physicsStep();
    }
    finishFrame(end);
}

void Engine::beginFrame(int steps) {
    time_.frameSteps_ = steps;
    for (auto& s : serviceOrder_) s->beginFrame();
    scene_->runPendingStarts();
}

void Engine::finishFrame(double until) {
    // frameTime_ never goes back: at 5.01, an until of 5.00 gives a delta of 0 and leaves 5.01.
    const float delta = float(std::max(0.0, until - time_.frameTime_));
    time_.frameTime_ = std::max(time_.frameTime_, until);
    time_.now_ = std::max(time_.frameTime_, time_.stepTime_);
    time_.delta_ = delta;
    scene_->runUpdate();
    scene_->scheduler().runFrame();
    forEachSystem([&](SceneSystem& s) { s.afterUpdate(*scene_, delta); });
    scene_->runLateUpdate();
    forEachSystem([&](SceneSystem& s) { s.beforeRender(*scene_, delta); });

    scene_->flushDestroyed();
    for (auto& s : serviceOrder_) s->endFrame();
    // Last, so a requested scene load waits until updates, systems and services are done with this
    // pass.
    scenes_->applyPendingLoad();
}

void Engine::physicsStep() {
    time_.stepTime_ += Time::kFixedStep;
    time_.now_ = time_.stepTime_;
    time_.delta_ = Time::kFixedStep;
    time_.inPhysicsStep_ = true;
    ++time_.stepCount_;
    scene_->runFixedUpdate();
    forEachSystem([&](SceneSystem& s) { s.physicsStep(*scene_, Time::kFixedStep); });
    scene_->scheduler().runPhysicsStep();
    time_.inPhysicsStep_ = false;
}

template <class Fn>
void Engine::forEachSystem(Fn&& fn) {
    // By index: a hook may create a system (the list grows under the loop).
    for (std::size_t i = 0; i < scene_->systems().size(); ++i) fn(*scene_->systems()[i]);
}

void Engine::step(int count) {
    for (int i = 0; i < count && !quit_; ++i) frame(Time::kFixedStep);
}

}  // namespace engine
