#pragma once
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneSystem.h"
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class Behaviour;
struct Template;

// The objects of the loaded scene (and the persistent ones), their lifecycle and
// the per-scene systems. Creation is immediate; destruction waits for the end of
// the frame so nothing is freed under a caller's feet.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();

    Engine& engine() const { return engine_; }
    Scheduler& scheduler() { return scheduler_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new empty object, active, at the world origin (or at the parent's).
    Object& createObject(const std::string& name, Transform* parent = nullptr);
    // A new object from a template at a world position and rotation.
    Object* instantiate(const Template& source, glm::vec3 position, float rotation = 0.0f, Transform* parent = nullptr);
    // Destroys the object and its children at the end of the frame, or after a delay in game seconds.
    void destroy(Object& object, float delay = 0.0f);

    // Lookups among active objects.
    Object* find(const std::string& nameOrPath) const;
    Object* findWithTag(const std::string& tag) const;
    std::vector<Object*> findAllWithTag(const std::string& tag) const;
    template <class T>
    T* findComponent() const {
        for (auto& o : objects_)
            if (o->activeInHierarchy() && !o->isDestroyed())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (o->activeInHierarchy() && !o->isDestroyed())
                for (T* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    // Per-scene systems of the engine's modules, created on first use.
    template <class T>
    T& system() {
        auto it = systems_.find(typeid(T));
        if (it == systems_.end()) {
            systemOrder_.push_back(std::make_unique<T>(*this));
            it = systems_.emplace(typeid(T), systemOrder_.back().get()).first;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* findSystem() const {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<std::unique_ptr<SceneSystem>>& systems() const { return systemOrder_; }

    // Loading: objects built off-scene (by the data loader) enter together, so
    // every awake runs before any start, in the classes' creation order.
    std::unique_ptr<Object> makeStagedObject(const std::string& name);
    void adopt(std::vector<std::unique_ptr<Object>> staged);
    // Removes every non-persistent object at once (a scene change).
    void clear(const std::string& nextName, int nextBuildIndex);

    // The main loop's phases.
    void runPendingStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void runApplicationPause(bool paused);
    void flushDestroyed();

    // Called by Object when behaviours become active or inactive.
    void behaviourActivated(Behaviour& behaviour);

private:
    template <class Fn>
    void forEachRunningBehaviour(Fn&& fn);
    void destroyNow(Object& object);
    void eraseGone();
    void collectTree(Object& root, std::vector<Object*>& out);

    Engine& engine_;
    Scheduler scheduler_;
    std::string name_;
    int buildIndex_ = -1;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::pair<Object*, double>> pendingDestroy_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::unordered_map<std::type_index, SceneSystem*> systems_;
    std::vector<std::unique_ptr<SceneSystem>> systemOrder_;
    bool adopting_ = false;
};

}  // namespace engine
