#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace game {

// The level editor's project: every template in assets/prefabs becomes an
// object class whose members are the designer-set fields of the components on
// its root ("Checkpoint.action", "MovingPlatform.speed"), typed, so a designer
// edits typed fields and picks object references in the editor.
nlohmann::json tiledProject(engine::Engine& engine);

}  // namespace game
