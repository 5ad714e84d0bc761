#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

// The portal gate: passing it strikes thunder at once and stops the ninja
// ("CongPortal"); the portal itself opens 2 s later, to a thunder clap.
class ConPortal : public engine::Behaviour {
public:
    static constexpr float kPortalDelay = 2.0f;

    engine::AudioSource* AudioFinish = nullptr;
    engine::AudioClip samsetClip;
    engine::Transform* samset = nullptr;
    engine::Transform* portal = nullptr;
    bool sended = false;

    static void describe(engine::ClassBuilder<ConPortal>& b);
    void onTriggerEnter(engine::Collider& other) override;
    void P();
};

}  // namespace game
