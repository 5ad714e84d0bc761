#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class Scene;
class AudioSource;
class ParticleEmitter;
}  // namespace engine

namespace game {

class VongBaoVe;

// The level's effects spawner (tag "Effect"). It never creates objects: each
// kind of effect has one emitter that is moved to the request and restarted
// (with the emitters below it, the effect's other parts), and its sound goes
// to one of a few audio sources.
class EffectController : public engine::Behaviour {
public:
    // One emitter per kind of effect.
    engine::ParticleEmitter* MauFiteu = nullptr;
    engine::ParticleEmitter* MauXanh = nullptr;
    engine::ParticleEmitter* DatDa = nullptr;
    engine::ParticleEmitter* TienVang = nullptr;
    engine::ParticleEmitter* DMparticle = nullptr;
    engine::ParticleEmitter* TiaLua = nullptr;
    engine::ParticleEmitter* ManhGo = nullptr;
    engine::ParticleEmitter* ManhSu = nullptr;
    engine::ParticleEmitter* KhoiTuyet = nullptr;
    engine::ParticleEmitter* LightParticle = nullptr;
    engine::ParticleEmitter* HoiSinhParticle = nullptr;
    engine::ParticleEmitter* AnMauParticle = nullptr;
    engine::ParticleEmitter* ManhThungGo = nullptr;
    engine::ParticleEmitter* BoomNoParticle = nullptr;
    engine::ParticleEmitter* BulletSmoke = nullptr;

    // Sound variants, one picked at random per request.
    std::vector<engine::AudioClip> MauFiteuClips, CritClips, MauXanhClips, DatDaClips, TiaLuaClips, ManhGoClips,
        ManhSuClips, KhoiTuyetClips, TienVangClips;

    // Single sounds; an empty one stays silent.
    engine::AudioClip HoiSinhClip, AnMauClip, BVClip, DMClip, scrollClip, boomNoClip, boomXiClip, enterCpClip,
        damBayGauClip, LinhLongClip, LongRoiClip;

    VongBaoVe* vongBaoVe = nullptr;

    engine::AudioSource* AudioS = nullptr;  // on this object, taken at creation
    engine::AudioSource* audioSRieng = nullptr;
    engine::AudioSource* AudioSThungGo = nullptr;
    engine::AudioSource* AudioSDM = nullptr;
    engine::AudioSource* AudioSCP = nullptr;
    engine::AudioSource* AudioSTrapGau = nullptr;

    // Blood sounds stay silent before this game time (a critical hit's sound goes first).
    float timeToPlaySound = 0.0f;

    // How far beside the muzzle the gun smoke appears.
    static constexpr float kGunSmokeOffset = 7.0f;
    // How long a critical hit silences the blood sounds.
    static constexpr float kCritSilence = 0.1f;

    static void describe(engine::ClassBuilder<EffectController>& b);
    // The level's effects spawner, found by its tag "Effect"; null outside a level.
    static EffectController* inScene(engine::Scene& scene);
    void awake() override;

    void ToeMau(glm::vec2 p);
    void ToeMauXanh(glm::vec2 p);
    void Crit();
    void ToeDat(glm::vec2 p);
    void ToeLua(glm::vec2 p);
    void ToeGo(glm::vec2 p);
    void ToeSu(glm::vec2 p);
    void ToeTuyet(glm::vec2 p);
    void AnTien(glm::vec2 p);
    void ToeThungGo(glm::vec2 p);
    void HoiSinh(glm::vec2 p);
    void AnMau(glm::vec2 p);
    void BoomNo(glm::vec2 p);
    void AnDM(glm::vec2 p);
    void AnScroll(glm::vec2 p);
    void SumonBat(glm::vec2 p);
    // Smoke beside the muzzle, on the side the shot goes.
    void FireInTheGun(glm::vec2 pos, glm::vec2 dir);
    void BoomXi();
    void EnterCP();
    void DamBayGau();
    void LongRoi();
    void DamBayLong();
    void BV(float t);
    void PlayerDie();

private:
    static void burst(engine::ParticleEmitter* emitter, glm::vec2 p);
    void playRandom(const std::vector<engine::AudioClip>& clips, engine::AudioSource* source);
    static void playClip(const engine::AudioClip& clip, engine::AudioSource* source);
};

}  // namespace game
