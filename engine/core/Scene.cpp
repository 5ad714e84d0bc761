#include "engine/core/Scene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/data/Loader.h"
#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine) : engine_(engine), scheduler_(engine.time()) {}

Scene::~Scene() {
    // Free objects before the systems they are listed in.
    for (auto& o : objects_)
        for (auto& c : o->components_) c->detached();
    objects_.clear();
}

Object& Scene::createObject(const std::string& name, Transform* parent) {
    auto staged = makeStagedObject(name);
    Object& object = *staged;
    if (parent) object.transform().setParent(parent, false);
    std::vector<std::unique_ptr<Object>> list;
    list.push_back(std::move(staged));
    adopt(std::move(list));
    return object;
}

Object* Scene::instantiate(const Template& source, glm::vec3 position, float rotation, Transform* parent) {
    return engine_.loader().instantiate(*this, source, position, rotation, parent);
}

void Scene::destroy(Object& object, float delay) {
    if (object.destroyed_) return;
    if (delay <= 0.0f) {
        std::vector<Object*> tree;
        collectTree(object, tree);
        for (Object* o : tree) o->destroyed_ = true;
    }
    pendingDestroy_.push_back({&object, engine_.time().nowPrecise() + std::max(0.0f, delay)});
}

Object* Scene::find(const std::string& nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string first = nameOrPath.substr(0, slash);
    for (auto& o : objects_) {
        if (!o->activeInHierarchy() || o->destroyed_) continue;
        if (slash == std::string::npos) {
            if (o->name() == nameOrPath) return o.get();
        } else if (!o->parent() && o->name() == first) {
            Transform* t = o->transform().find(nameOrPath.substr(slash + 1));
            if (t && t->object().activeInHierarchy()) return &t->object();
        }
    }
    return nullptr;
}

Object* Scene::findWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyed_ && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<Object*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy() && !o->destroyed_ && o->tag() == tag) out.push_back(o.get());
    return out;
}

std::unique_ptr<Object> Scene::makeStagedObject(const std::string& name) { return std::make_unique<Object>(*this, name); }

void Scene::adopt(std::vector<std::unique_ptr<Object>> staged) {
    std::vector<Object*> entering;
    for (auto& o : staged) {
        o->inScene_ = true;
        entering.push_back(o.get());
        objects_.push_back(std::move(o));
    }
    for (Object* o : entering)
        for (auto& c : o->components_) c->attached();
    // Activity first, without hooks, so every awake sees the final hierarchy.
    for (Object* o : entering)
        if (!o->parent() || !std::count(entering.begin(), entering.end(), o->parent())) o->refreshActivity(false);

    std::vector<Behaviour*> waking;
    for (Object* o : entering) {
        if (!o->activeInHierarchy()) continue;
        waking.insert(waking.end(), o->behaviours_.begin(), o->behaviours_.end());
        for (auto& c : o->components_)
            if (!c->isBehaviour()) c->activityChanged();
    }
    std::stable_sort(waking.begin(), waking.end(), [](Behaviour* a, Behaviour* b) {
        int oa = a->classInfo() ? a->classInfo()->creationOrder : 0;
        int ob = b->classInfo() ? b->classInfo()->creationOrder : 0;
        return oa < ob;
    });
    for (Behaviour* b : waking)
        if (!b->object().isDestroyed() && b->object().activeInHierarchy() && !b->awoken_) b->activate();
}

void Scene::behaviourActivated(Behaviour& behaviour) {
    if (!behaviour.started_) pendingStart_.push_back(&behaviour);
}

void Scene::runPendingStarts() {
    // Starts may activate further behaviours; those start in this pass too.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i].get();
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        guardedHook(*b, "start", [&] { b->start(); });
    }
    std::erase_if(pendingStart_, [](const Ref<Behaviour>& r) { return !r || r->started_; });
}

template <class Fn>
void Scene::forEachRunningBehaviour(Fn&& fn) {
    // Objects created during the pass have not started yet: count them out.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Object& o = *objects_[i];
        if (o.destroyed_ || !o.activeInHierarchy()) continue;
        for (std::size_t k = 0; k < o.behaviours_.size(); ++k) {
            Behaviour* b = o.behaviours_[k];
            if (b->started_ && b->enabled() && o.activeInHierarchy() && !o.destroyed_) fn(*b);
        }
    }
}

void Scene::runFixedUpdate() {
    forEachRunningBehaviour([](Behaviour& b) { guardedHook(b, "fixedUpdate", [&] { b.fixedUpdate(); }); });
}

void Scene::runUpdate() {
    forEachRunningBehaviour([](Behaviour& b) { guardedHook(b, "update", [&] { b.update(); }); });
}

void Scene::runLateUpdate() {
    forEachRunningBehaviour([](Behaviour& b) { guardedHook(b, "lateUpdate", [&] { b.lateUpdate(); }); });
}

void Scene::runApplicationPause(bool paused) {
    forEachRunningBehaviour([&](Behaviour& b) { guardedHook(b, "onApplicationPause", [&] { b.onApplicationPause(paused); }); });
}

void Scene::collectTree(Object& root, std::vector<Object*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectTree(child->object(), out);
}

void Scene::flushDestroyed() {
    const double now = engine_.time().nowPrecise();
    bool any = false;
    // destroyNow drops the entries of everything it frees, so walk a copy.
    auto pending = pendingDestroy_;
    for (const auto& entry : pending) {
        Object* object = entry.first;  // named, not bound: clang before 16 cannot capture a structured binding
        if (entry.second > now + 1e-5) continue;
        bool stillPending = std::any_of(pendingDestroy_.begin(), pendingDestroy_.end(),
                                        [&](auto& e) { return e.first == object; });
        if (!stillPending) continue;
        destroyNow(*object);
        any = true;
    }
    if (any) eraseGone();
}

void Scene::destroyNow(Object& root) {
    std::vector<Object*> tree;
    collectTree(root, tree);
    for (Object* o : tree) {
        o->destroyed_ = true;
        // An onDestroy may add a component: walk the behaviours there were.
        for (std::size_t i = 0, n = o->behaviours_.size(); i < n; ++i) {
            Behaviour* b = o->behaviours_[i];
            b->deactivate();
            if (b->awoken_) guardedHook(*b, "onDestroy", [&] { b->onDestroy(); });
            scheduler_.forget(*b);
        }
    }
    for (Object* o : tree) {
        o->activeInHierarchy_ = false;
        o->gone_ = true;
        for (auto& c : o->components_) c->detached();
    }
    std::erase_if(pendingDestroy_, [&](auto& e) { return std::find(tree.begin(), tree.end(), e.first) != tree.end(); });
    if (Transform* p = root.transform().parent()) std::erase(p->children_, &root.transform());
    root.transform().parent_ = nullptr;
}

void Scene::eraseGone() {
    std::erase_if(objects_, [](auto& p) { return p->gone_; });
}

void Scene::clear(const std::string& nextName, int nextBuildIndex) {
    std::vector<Object*> roots;
    for (auto& o : objects_)
        if (!o->parent() && !o->persistent()) roots.push_back(o.get());
    for (Object* r : roots) destroyNow(*r);
    eraseGone();
    pendingStart_.clear();
    for (auto& s : systemOrder_) s->sceneCleared(*this);
    name_ = nextName;
    buildIndex_ = nextBuildIndex;
}

}  // namespace engine
