#pragma once

namespace engine {

class ClassRegistry;

// The explicit list of the engine's own component classes that data can name.
void registerEngineClasses(ClassRegistry& registry);

}  // namespace engine
