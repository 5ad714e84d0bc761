#pragma once

namespace engine {
class ClassRegistry;
}

namespace game {

// The explicit list of every game behaviour that levels and templates can name.
void registerGameClasses(engine::ClassRegistry& registry);

}  // namespace game
