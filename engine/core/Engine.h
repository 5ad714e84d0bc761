#pragma once
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Loader;
class SceneManager;
class Store;

// Engine-wide service of a module (input, audio, sprite cache, ...), created on
// first use and kept across scene loads.
class EngineService {
public:
    virtual ~EngineService() = default;
    // Start of every frame, before any behaviour runs (input reads its events here).
    virtual void beginFrame() {}
    // End of every frame.
    virtual void endFrame() {}
};

struct EngineOptions {
    std::uint64_t seed = 1;
    bool headless = false;
    // Where the save store lives; empty means the player's data folder.
    std::string dataDir;
};

// Owns the clocks, the random source, the scene, the store and the services, and
// runs one frame of the main loop at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    Scene& scene() { return *scene_; }
    Store& store();
    Loader& loader() { return *loader_; }
    SceneManager& scenes() { return *scenes_; }
    const std::string& dataDir() const { return dataDir_; }

    template <class T>
    T& service() {
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            serviceOrder_.push_back(std::make_unique<T>(*this));
            it = services_.emplace(typeid(T), serviceOrder_.back().get()).first;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* findService() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // One frame: starts, physics steps for the elapsed game time, updates, timed
    // calls and routines, late updates, the systems, then destruction and any
    // requested scene load. A frame of several physics steps (a slow display)
    // is cut into one pass per step, so input, updates, timed calls and
    // animation events meet each step as they do at one step per frame: what
    // the game does does not depend on the frame rate.
    void frame(float realDelta);
    // Runs frames of exactly one physics step each, as the headless runner and tests do.
    void step(int count = 1);

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    void beginFrame(int steps);
    // The frame's behaviours and systems, bringing the frame's clock to `until`.
    void finishFrame(double until);
    void physicsStep();
    template <class Fn>
    void forEachSystem(Fn&& fn);

    EngineOptions options_;
    std::string dataDir_;
    Time time_;
    Random random_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Loader> loader_;
    std::unique_ptr<SceneManager> scenes_;
    std::unordered_map<std::type_index, EngineService*> services_;
    std::vector<std::unique_ptr<EngineService>> serviceOrder_;
    bool quit_ = false;
};

}  // namespace engine
