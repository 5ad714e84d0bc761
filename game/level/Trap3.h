#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

// A trap heard only while the ninja is near: a spinning blade's whirr.
class Trap3 : public engine::Behaviour {
public:
    engine::AudioSource* trap3AudioSource = nullptr;
    engine::Ref<engine::Object> player;  // found at set-up

    static void describe(engine::ClassBuilder<Trap3>& b) { b.field("trap3AudioSource", &Trap3::trap3AudioSource); }
    void start() override;
    void update() override;
};

}  // namespace game
