/*
 * Names the type a Value holds by its variant index.
 */
#include "engine/core/Value.h"

namespace engine {

const char* valueTypeName(const Value& value) {
    // In the order of Value's alternatives: index 3 is bool.
    static const char* names[] = {"nothing", "int", "float", "bool", "string", "2-vector", "3-vector", "object"};
    return names[value.index()];
}

}  // namespace engine
