#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/Template.h"
#include <glm/vec2.hpp>
#include <string>

namespace engine {
class AudioSource;
}

namespace game {

// A plain main menu until the real one is built: one button per unlocked
// level, a row per world, each loading its level by name; other buttons of
// the scene call LoadScene with a scene name of their own.
class MenuStandIn : public engine::Behaviour {
public:
    engine::Object* levelList = nullptr;  // where the level buttons go (none: no level buttons)
    engine::Template levelButton;         // one level button; its text shows the level number
    glm::vec2 spacing{120.0f, 150.0f};    // between buttons in a row, and between rows
    engine::Object* loading = nullptr;
    engine::AudioSource* themeMusic = nullptr;

    static void describe(engine::ClassBuilder<MenuStandIn>& b);
    void start() override;

    void LoadScene(const std::string& scene);

private:
    void addLevelButton(const std::string& level, int number, int row);
};

}  // namespace game
