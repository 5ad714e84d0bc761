/*
 * Plays the level's particle bursts and sounds for callers that give a position or just name the
 * event. Most handlers pair burst with playRandom or playClip. The emitters and audio sources are
 * shared and reused, so a new effect moves its emitter and a new sound replaces the clip on its
 * source. Crit and the two blood effects are also tied together by `timeToPlaySound`.
 */
#include "game/play/EffectController.h"
#include "engine/core/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/play/VongBaoVe.h"

namespace game {

using engine::AudioClip;
using engine::AudioSource;
using engine::ParticleEmitter;

void EffectController::describe(engine::ClassBuilder<EffectController>& b) {
    b.field("MauFiteu", &EffectController::MauFiteu)
        .field("MauXanh", &EffectController::MauXanh)
        .field("DatDa", &EffectController::DatDa)
        .field("TienVang", &EffectController::TienVang)
        .field("DMparticle", &EffectController::DMparticle)
        .field("TiaLua", &EffectController::TiaLua)
        .field("ManhGo", &EffectController::ManhGo)
        .field("ManhSu", &EffectController::ManhSu)
        .field("KhoiTuyet", &EffectController::KhoiTuyet)
        .field("LightParticle", &EffectController::LightParticle)
        .field("HoiSinhParticle", &EffectController::HoiSinhParticle)
        .field("AnMauParticle", &EffectController::AnMauParticle)
        .field("ManhThungGo", &EffectController::ManhThungGo)
        .field("BoomNoParticle", &EffectController::BoomNoParticle)
        .field("BulletSmoke", &EffectController::BulletSmoke)
        .field("MauFiteuClips", &EffectController::MauFiteuClips)
        .field("CritClips", &EffectController::CritClips)
        .field("MauXanhClips", &EffectController::MauXanhClips)
        .field("DatDaClips", &EffectController::DatDaClips)
        .field("TiaLuaClips", &EffectController::TiaLuaClips)
        .field("ManhGoClips", &EffectController::ManhGoClips)
        .field("ManhSuClips", &EffectController::ManhSuClips)
        .field("KhoiTuyetClips", &EffectController::KhoiTuyetClips)
        .field("TienVangClips", &EffectController::TienVangClips)
        .field("HoiSinhClip", &EffectController::HoiSinhClip)
        .field("AnMauClip", &EffectController::AnMauClip)
        .field("BVClip", &EffectController::BVClip)
        .field("DMClip", &EffectController::DMClip)
        .field("scrollClip", &EffectController::scrollClip)
        .field("boomNoClip", &EffectController::boomNoClip)
        .field("boomXiClip", &EffectController::boomXiClip)
        .field("enterCpClip", &EffectController::enterCpClip)
        .field("damBayGauClip", &EffectController::damBayGauClip)
        .field("LinhLongClip", &EffectController::LinhLongClip)
        .field("LongRoiClip", &EffectController::LongRoiClip)
        .field("vongBaoVe", &EffectController::vongBaoVe)
        .field("audioSRieng", &EffectController::audioSRieng)
        .field("AudioSThungGo", &EffectController::AudioSThungGo)
        .field("AudioSDM", &EffectController::AudioSDM)
        .field("AudioSCP", &EffectController::AudioSCP)
        .field("AudioSTrapGau", &EffectController::AudioSTrapGau)
        .operation("ToeMau", &EffectController::ToeMau)
        .operation("ToeMauXanh", &EffectController::ToeMauXanh)
        .operation("Crit", &EffectController::Crit)
        .operation("ToeDat", &EffectController::ToeDat)
        .operation("ToeLua", &EffectController::ToeLua)
        .operation("ToeGo", &EffectController::ToeGo)
        .operation("ToeSu", &EffectController::ToeSu)
        .operation("ToeTuyet", &EffectController::ToeTuyet)
        .operation("AnTien", &EffectController::AnTien)
        .operation("ToeThungGo", &EffectController::ToeThungGo)
        .operation("HoiSinh", &EffectController::HoiSinh)
        .operation("AnMau", &EffectController::AnMau)
        .operation("BoomNo", &EffectController::BoomNo)
        .operation("AnDM", &EffectController::AnDM)
        .operation("AnScroll", &EffectController::AnScroll)
        .operation("SumonBat", &EffectController::SumonBat)
        .operation("BoomXi", &EffectController::BoomXi)
        .operation("EnterCP", &EffectController::EnterCP)
        .operation("DamBayGau", &EffectController::DamBayGau)
        .operation("LongRoi", &EffectController::LongRoi)
        .operation("DamBayLong", &EffectController::DamBayLong)
        .operation("BV", &EffectController::BV)
        .operation("PlayerDie", &EffectController::PlayerDie);
}

// Finds the controller by the tag "Effect". The result is null when no object has the tag or the
// tagged one lacks this component, so callers have to check it.
EffectController* EffectController::inScene(engine::Scene& scene) {
    engine::Object* fx = scene.findWithTag("Effect");
    return fx ? fx->getComponent<EffectController>() : nullptr;
}

void EffectController::awake() {
    AudioS = object().getComponent<AudioSource>();
    // Starting at the present time lets the first blood effect sound at once.
    timeToPlaySound = now();
}

// The particles show on every hit, but the sound waits until the silence set by Crit is over. Both
// use `AudioS`, so a splash sound would otherwise replace the critical hit's clip.
void EffectController::ToeMau(glm::vec2 p) {
    burst(MauFiteu, p);
    if (now() >= timeToPlaySound) playRandom(MauFiteuClips, AudioS);
}

void EffectController::ToeMauXanh(glm::vec2 p) {
    burst(MauXanh, p);
    if (now() >= timeToPlaySound) playRandom(MauXanhClips, AudioS);
}

// Has to be called before ToeMau or ToeMauXanh for the same hit, or their sound has already
// started. The silence holds for those two only; the other effects on `AudioS` do not look at it.
void EffectController::Crit() {
    playRandom(CritClips, AudioS);
    timeToPlaySound = now() + kCritSilence;
}

void EffectController::ToeDat(glm::vec2 p) {
    burst(DatDa, p);
    playRandom(DatDaClips, AudioS);
}

void EffectController::ToeLua(glm::vec2 p) {
    burst(TiaLua, p);
    playRandom(TiaLuaClips, AudioS);
}

void EffectController::ToeGo(glm::vec2 p) {
    burst(ManhGo, p);
    playRandom(ManhGoClips, AudioS);
}

void EffectController::ToeSu(glm::vec2 p) {
    burst(ManhSu, p);
    playRandom(ManhSuClips, AudioS);
}

void EffectController::ToeTuyet(glm::vec2 p) {
    burst(KhoiTuyet, p);
    playRandom(KhoiTuyetClips, AudioS);
}

void EffectController::AnTien(glm::vec2 p) {
    burst(TienVang, p);
    playRandom(TienVangClips, AudioS);
}

void EffectController::ToeThungGo(glm::vec2 p) {
    burst(ManhThungGo, p);
    // Plays the clip already on this source instead of choosing one, so the source needs its clip
    // set beforehand.
    if (AudioSThungGo) AudioSThungGo->play();
}

void EffectController::HoiSinh(glm::vec2 p) {
    burst(HoiSinhParticle, p);
    // This source also serves AnMau, BoomNo, BoomXi and BV, so whichever of them comes last
    // decides its clip.
    playClip(HoiSinhClip, audioSRieng);
}

void EffectController::AnMau(glm::vec2 p) {
    burst(AnMauParticle, p);
    playClip(AnMauClip, audioSRieng);
}

void EffectController::BoomNo(glm::vec2 p) {
    burst(BoomNoParticle, p);
    playClip(boomNoClip, audioSRieng);
}

void EffectController::AnDM(glm::vec2 p) {
    burst(DMparticle, p);
    // The same source plays the scroll and DamBayLong sounds, each setting its own clip first.
    playClip(DMClip, AudioSDM);
}

void EffectController::AnScroll(glm::vec2 p) {
    burst(LightParticle, p);
    playClip(scrollClip, AudioSDM);
}

// Shares its emitter with AnScroll but makes no sound.
void EffectController::SumonBat(glm::vec2 p) { burst(LightParticle, p); }

// Puts the smoke to the side of `pos` that the shot goes to. Only a direction of exactly (-1, 0)
// counts as left; any other, even (-0.9, 0) or straight up, puts it on the right. The height is
// that of `pos`.
void EffectController::FireInTheGun(glm::vec2 pos, glm::vec2 dir) {
    const float side = dir == glm::vec2(-1.0f, 0.0f) ? -1.0f : 1.0f;
    burst(BulletSmoke, pos + glm::vec2(side * kGunSmokeOffset, 0.0f));
}

void EffectController::BoomXi() { playClip(boomXiClip, audioSRieng); }

void EffectController::EnterCP() {
    // The checkpoint sound always plays, whatever the source holds.
    if (!AudioSCP) return;
    // Set without the check that playClip makes, so an empty `enterCpClip` also replaces the
    // source's clip.
    AudioSCP->setClip(enterCpClip);
    AudioSCP->play();
}

void EffectController::DamBayGau() { playClip(damBayGauClip, AudioSTrapGau); }

// Uses the bear trap's source, so this sound and DamBayGau's replace each other.
void EffectController::LongRoi() { playClip(LongRoiClip, AudioSTrapGau); }

void EffectController::DamBayLong() { playClip(LinhLongClip, AudioSDM); }

// Passes the time `t` on to the shield and plays its sound, which is heard even when no shield
// object is set.
void EffectController::BV(float t) {
    if (vongBaoVe) vongBaoVe->BV(t);
    playClip(BVClip, audioSRieng);
}

// Only tells the shield of the death; it starts no particles and no sound here.
void EffectController::PlayerDie() {
    if (vongBaoVe) vongBaoVe->playerDie();
}

// Moves the one shared emitter to `p` at z 0 and restarts it; nothing is created per effect. A
// null emitter is skipped, so an effect may be left without particles and still sound.
void EffectController::burst(ParticleEmitter* emitter, glm::vec2 p) {
    if (!emitter) return;
    // Placed before the restart, so that the new particles start from the new position.
    emitter->transform().setPosition({p.x, p.y, 0.0f});
    // A composite effect keeps its other parts on child emitters: they restart with it.
    for (ParticleEmitter* part : emitter->object().getComponentsInChildren<ParticleEmitter>()) part->restart();
}

// Picks a clip at random, and the same one may come twice in a row. An empty list or a null source
// ends it early, which also keeps the random range from being empty.
void EffectController::playRandom(const std::vector<AudioClip>& clips, AudioSource* source) {
    if (clips.empty() || !source) return;
    // The upper end has to be exclusive: three clips give the indices 0 to 2.
    source->setClip(clips[random().range(0, int(clips.size()))]);
    source->play();
}

// An empty clip leaves the source as it is, so a sound already playing there goes on.
void EffectController::playClip(const AudioClip& clip, AudioSource* source) {
    if (!clip || !source) return;
    source->setClip(clip);
    source->play();
}

}  // namespace game
