#pragma once

namespace engine {
class ClassRegistry;
}

namespace game {

// The main menu, the level-select panel, the numbered level list and the quit board.
void registerMenuClasses(engine::ClassRegistry& registry);

}  // namespace game
