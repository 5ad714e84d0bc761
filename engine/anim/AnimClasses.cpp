#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"

namespace engine {

// The anim module's component classes that data can name.
void registerAnimClasses(ClassRegistry& registry) { registry.add<Animator>("Animator"); }

}  // namespace engine
