#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace game {

// A menu button that leaves for another scene behind the loading panel.
class MenuSceneLink : public engine::Behaviour {
public:
    std::string sceneName;
    engine::Object* loading = nullptr;

    static void describe(engine::ClassBuilder<MenuSceneLink>& b);
    void Load();
};

}  // namespace game
