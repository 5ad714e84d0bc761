/*
 * Keeps each object's cached activity in step with its own flag, its ancestors and its place in
 * the scene, and passes changes on to its components. A change of the flag or the parent
 * recomputes the cache from the object downwards, and each object whose result flips notifies its
 * own components. Messages rely on that cache to skip inactive objects. Hooks and receivers may
 * add components or re-parent children while a walk is running, so the walks use indices or
 * copies.
 */
#include "engine/core/Object.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::error("object '{}': layer {} is outside 0-31", path(), layer);
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    for (auto& c : components_) c->activityChanged();  // bodies refresh their collision filter
}

Object* Object::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->object() : nullptr;
}

// Below an inactive parent this changes only the object's own flag: the combined activity stays
// false, so no component is notified.
void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivity(true);
}

void Object::setPersistent(bool persistent) {
    persistent_ = persistent;
    for (Transform* child : transform_.children()) child->object().setPersistent(persistent);
}

// Takes ownership and returns a reference that stays valid when the list grows, since the list
// holds pointers. The owner is set and both lists are filled before any hook runs, so a hook
// already finds the component on its object.
Component& Object::addComponent(std::unique_ptr<Component> component) {
    component->object_ = this;
    components_.push_back(std::move(component));
    Component& added = *components_.back();
    Behaviour* behaviour = added.isBehaviour() ? static_cast<Behaviour*>(&added) : nullptr;
    if (behaviour) behaviours_.push_back(behaviour);
    // Outside a scene the component is only stored; no hook runs yet.
    if (inScene_) {
        added.attached();
        // A behaviour added to an inactive object gets activityChanged, not activate.
        if (behaviour && activeInHierarchy_) behaviour->activate();
        else added.activityChanged();
    }
    return added;
}

void Object::onParentChanged() { refreshActivity(true); }

// Works from the top down: a child reads its parent's cached result, so the parent must be updated
// before its children are visited. With notify false the caches change but no component hears of
// it.
void Object::refreshActivity(bool notify) {
    Object* p = parent();
    bool now = inScene_ && !destroyed_ && activeSelf_ && (!p || p->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (notify) applyActivity(now);
    }
    // A hook run by the change (a contact ending) may re-parent a child: walk a copy.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->object().refreshActivity(notify);
}

void Object::applyActivity(bool nowActive) {
    // The behaviours are listed in the components' order: one walk pairs them.
    // Components that hooks add on the way are activated by addComponent itself.
    const std::size_t count = components_.size();
    std::size_t nextBehaviour = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i].get();
        if (nextBehaviour < behaviours_.size() && c == behaviours_[nextBehaviour]) {
            Behaviour* b = behaviours_[nextBehaviour++];
            if (nowActive) b->activate();
            else b->deactivate();
        } else {
            c->activityChanged();
        }
    }
}

// Calls the receivers in component order. An operation that fails to take the message does not
// stop the later components from getting it.
bool Object::sendMessage(const std::string& operation, const Value& argument, bool requireReceiver) {
    bool received = false;
    if (activeInHierarchy_ && !destroyed_) {
        // Receivers may add components; walk by index.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            const ClassInfo* info = c.classInfo();
            if (!info || !info->operation(operation)) continue;
            // The call stands left of the ||, so it still runs once an earlier component has
            // received the message.
            received = c.call(operation, argument) || received;
        }
    }
    if (!received && requireReceiver) log::error("message '{}' to '{}' has no receiver", operation, path());
    return received;
}

void Object::broadcastMessage(const std::string& operation, const Value& argument) {
    if (!activeInHierarchy_) return;
    sendMessage(operation, argument);
    // A receiver may re-parent children, so the walk uses a copy of the list.
    std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->object().broadcastMessage(operation, argument);
}

std::string Object::path() const {
    Object* p = parent();
    return p ? p->path() + "/" + name_ : name_;
}

}  // namespace engine
