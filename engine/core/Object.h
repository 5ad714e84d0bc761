#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Behaviour;

// A scene object: name, tag, physics layer, activity, transform and components.
// Objects are created and destroyed through their Scene.
class Object {
public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Activity: the object's own flag, and whether it and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    Object* parent() const;

    // Objects marked persistent survive scene loads (with their children).
    bool persistent() const { return persistent_; }
    void setPersistent(bool persistent = true);
    bool isDestroyed() const { return destroyed_; }
    // Shared by every Ref to this object; expires when the object is freed.
    std::weak_ptr<void> lifeToken() const { return lifeToken_; }

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components that are behaviours, in the same order.
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T& addComponent() {
        auto owned = std::make_unique<T>();
        owned->setClassInfo(classInfoOf<T>);
        return static_cast<T&>(addComponent(std::move(owned)));
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->object().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() {
        for (Object* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    // Named messages: synchronous calls of the operation of that name on every
    // component of this object that has one. Inactive objects receive nothing.
    // Returns whether any component received it; with requireReceiver, no
    // receiver is logged as an error.
    bool sendMessage(const std::string& operation, const Value& argument = {}, bool requireReceiver = false);
    // The same to this object and all its active descendants.
    void broadcastMessage(const std::string& operation, const Value& argument = {});

    // Path of names from the root, for error messages ("Level/Ninja/Visual").
    std::string path() const;

private:
    friend class Scene;
    friend class Transform;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->object().collectInChildren(out, includeInactive);
    }
    void onParentChanged();
    void refreshActivity(bool notify);
    void applyActivity(bool nowActive);

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the scene adopts the object
    bool persistent_ = false;
    bool destroyed_ = false;
    bool inScene_ = false;
    bool gone_ = false;  // destroyed and about to be freed
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> behaviours_;  // the components that are behaviours, for the per-frame passes
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

// A reference to an object or a component that knows when its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { reset(target); }  // NOLINT: implicit, like a pointer
    void reset(T* target) {
        ptr_ = target;
        token_ = target ? objectOf(target).lifeToken() : std::weak_ptr<void>{};
    }
    T* get() const { return (!ptr_ || token_.expired() || objectOf(ptr_).isDestroyed()) ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    static Object& objectOf(T* t) {
        if constexpr (std::is_same_v<T, Object>) return *t;
        else return t->object();
    }
    T* ptr_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace engine
