#pragma once
#include "engine/core/Reflection.h"
#include <string>

namespace engine {

class Object;
class Scene;
class Engine;
class Transform;

// Something attached to an object. Engine components (bodies, renderers,
// animators, ...) hook into their scene's systems through attached/detached and
// the activity notice; game code derives from Behaviour instead.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    const ClassInfo* classInfo() const { return classInfo_; }
    const std::string& className() const;
    // Whether it is a Behaviour, which the frame's passes and the hooks reach.
    bool isBehaviour() const { return isBehaviour_; }

    // Runs a named operation of this component; false when it has none of that name
    // or the argument does not fit.
    bool call(const std::string& operation, const Value& argument = {});

    // Engine hooks. attached: the object entered its scene (systems may list the
    // component). detached: about to be destroyed. activityChanged: the object's
    // activity in the hierarchy or the component's enabled flag changed.
    virtual void attached() {}
    virtual void detached() {}
    virtual void activityChanged() {}
    // What is wrong with this component's data once its whole object is built
    // (the loader refuses the object with it); empty when nothing is.
    virtual std::string dataProblem() { return {}; }

    void setClassInfo(const ClassInfo* info) { classInfo_ = info; }

protected:
    Component() = default;
    struct AsBehaviour {};
    explicit Component(AsBehaviour) : isBehaviour_(true) {}

private:
    friend class Object;
    Object* object_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    bool isBehaviour_ = false;
};

}  // namespace engine
