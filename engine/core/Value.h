#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <variant>

namespace engine {

class Object;

// The one argument a named operation may take: none, int, float, bool, string,
// 2-vector, 3-vector or an object. Messages, timed calls, animation events and
// UI bindings all carry their argument as a Value.
using Value = std::variant<std::monostate, int, float, bool, std::string, glm::vec2, glm::vec3, Object*>;

// Human-readable name of the type a Value holds, for error messages.
const char* valueTypeName(const Value& value);

}  // namespace engine
