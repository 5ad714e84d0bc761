/*
 * Reaches the transform, scene and engine through the owning object, so these need object_ to be
 * set. Named operations are looked up in the class's reflection data, which may be absent: the
 * name then falls back to a fixed text and call() returns false.
 */
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return object_->scene().engine(); }

const std::string& Component::className() const {
    static const std::string unnamed = "(unregistered component)";
    return classInfo_ ? classInfo_->name : unnamed;
}

bool Component::call(const std::string& operation, const Value& argument) {
    const OperationInfo* op = classInfo_ ? classInfo_->operation(operation) : nullptr;
    if (!op) return false;
    Value converted;
    if (!convertArgument(argument, op->arg, converted)) {
        log::error("{} on '{}': operation '{}' takes {}, was given {}", className(), object_->path(), operation,
                   argKindName(op->arg), valueTypeName(argument));
        return false;
    }
    try {
        op->call(*this, converted);
    } catch (const std::exception& e) {
        // As in every hook: the failing call ends, the game goes on.
        log::error("{} on '{}': '{}' failed: {}", className(), object_->path(), operation, e.what());
    }
    // True means the operation exists and the argument fitted, even when the operation threw and
    // was logged above.
    return true;
}

}  // namespace engine
