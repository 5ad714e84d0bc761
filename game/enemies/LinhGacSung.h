#pragma once
#include "engine/audio/AudioClip.h"
#include "game/enemies/LinhBo.h"

namespace game {

// The rifleman: walks up to the ninja, reloads (`Nap`) and shoots (`Ban`) with
// a flash at the muzzle; hurt, it cries out and turns back.
class LinhGacSung : public LinhBo {
public:
    engine::Transform* GunHead = nullptr;
    engine::AudioSource* audios = nullptr;
    engine::AudioClip napdan;
    engine::AudioClip bandan;
    glm::vec3 dir3{1.0f, 0.0f, 0.0f};

    static void describe(engine::ClassBuilder<LinhGacSung>& b);
    void Nap();
    void Ban();

protected:
    float triggerDistance() const override { return attackDistance; }
    void wounded() override;

private:
    void play(const engine::AudioClip& clip);
};

}  // namespace game
