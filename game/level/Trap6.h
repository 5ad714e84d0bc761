#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"
#include <vector>

namespace engine {
class AudioSource;
}

namespace game {

// Twin flame jets: at each jet of its animation, while the ninja is near, two
// flames (lethal by their own tag, gone by their own timer) leave the nozzles.
class Trap6 : public engine::Behaviour {
public:
    engine::AudioSource* trap6AudioSource = nullptr;
    engine::Template TiaLua;               // one flame
    std::vector<engine::Transform*> vec3;  // the first two are the nozzles
    engine::Ref<engine::Object> player;    // found at set-up

    static void describe(engine::ClassBuilder<Trap6>& b);
    void start() override;
    void Trap6PlaySound();
};

}  // namespace game
