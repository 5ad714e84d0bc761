#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <tweeny/tweeny.h>
#include <vector>

namespace engine {
class Store;
class UiRect;
class UiText;
}  // namespace engine

namespace game {

// One world's panel of level buttons. It locks the world's first level until
// enough scrolls were found in the world before it, shows the world's scroll
// total, and slides its strip to the furthest open level each time it is shown.
class MainSlideLevels : public engine::Behaviour {
public:
    static constexpr float kSlideSeconds = 1.0f;

    engine::UiRect* content = nullptr;  // the strip holding the level buttons
    std::string bigLevelName;           // the world prefix
    engine::UiText* scrollTongText = nullptr;
    bool required = false;
    std::string requiredKey;  // the world whose scrolls count
    int requiredValue = 0;
    engine::Object* firstLevel = nullptr;
    engine::Object* requiredText = nullptr;
    std::vector<float> target;  // strip x that centres level 1 ... 15
    float fr = 0.0f;
    glm::vec2 fr1{0.0f};
    float target1 = 0.0f;
    std::string lvMax;
    std::string allScroll;
    bool tg = false;
    int scrollTong = 0;

    static void describe(engine::ClassBuilder<MainSlideLevels>& b);
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

    // Ends the slide where it is (the player took the strip).
    void StopSlide();
    bool sliding() const { return slide_.has_value(); }

    // The world's best scroll counts added up, level 15 down to 1.
    static int worldScrolls(const engine::Store& store, const std::string& world);

private:
    void checkRequirement();
    void slideToFurthestLevel();
    void setStripX(float x);

    std::optional<tweeny::tween<float>> slide_;
    float slideElapsed_ = 0.0f;
};

}  // namespace game
