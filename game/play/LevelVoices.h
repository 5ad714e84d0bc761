#pragma once
#include "engine/audio/AudioClip.h"
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Random;
class Time;
}  // namespace engine

namespace game {

// The level's sounds, set in the level scene: one source per kind of event,
// and the clips drawn for it.
struct LevelSounds {
    engine::AudioSource* AudioSource_themeMusic = nullptr;
    std::vector<engine::AudioClip> themeMusicClip;
    engine::AudioSource* AudioSource_Death = nullptr;
    std::vector<engine::AudioClip> AudioClip_Death, AudioClip_DeathDoc, AudioClip_DeathChay, AudioClip_DeathKillZone;
    engine::AudioSource* AudioSource_Event = nullptr;
    engine::AudioClip AudioClip_3mang, AudioClip_gameOver;
    engine::AudioSource* AudioSource_Jump_ManSound = nullptr;
    std::vector<engine::AudioClip> AudioClip_Jump;
    engine::AudioSource* AudioSource_DashOk = nullptr;
    std::vector<engine::AudioClip> AudioClip_DashOk, AudioClip_DinhBayGau, AudioClip_DinhBayLong;
    engine::AudioSource* AudioSource_Checkpoint = nullptr;
    std::vector<engine::AudioClip> AudioClip_CheckpointVoice;
    engine::AudioSource* AudioSource_FootStep = nullptr;
    std::vector<engine::AudioClip> AudioClip_FootStep;
    engine::AudioSource* AudioSource_EnemiesGback = nullptr;
    std::vector<engine::AudioClip> AudioClip_EnemiesGback_clip;
    engine::AudioSource* AudioSource_Ting = nullptr;
    engine::AudioClip tingting;
    engine::AudioSource* AudioSource_SetGiat = nullptr;
    std::vector<engine::AudioClip> AudioClip_Set;
    engine::AudioSource* AudioSource_EnemyXien = nullptr;
    std::vector<engine::AudioClip> AudioClip_EnemyXienkk, AudioClip_EnemyXienkg;
    engine::AudioSource* AudioSource_EnemyChem = nullptr;
    std::vector<engine::AudioClip> AudioClip_EnemyChem, AudioClip_EnemyChemK;
    engine::AudioSource* AudioSource_EnemyDeath = nullptr;
    std::vector<engine::AudioClip> AudioClip_EnemyDeath;
    engine::AudioSource* AudioSource_baygau2 = nullptr;
    engine::AudioSource* AudioSource_Click = nullptr;
};

// Voice memory: no voice before these times, and the last two picks of each
// list that must not repeat (older first).
struct VoiceMemory {
    float timeToTalk = 0;
    float timeToEnemyXien = 0;
    int rand1 = 0, rand2 = 0;  // checkpoint voice
    int ra1 = 0, ra2 = 0;      // jump voice
    int ran1 = 0, ran2 = 0;    // dash voice
};

// The ninja's voice lines and the fight's sounds, each behind its gate: the
// chances, the quiet times and the lists that never repeat a recent pick.
class LevelVoices {
public:
    LevelVoices(const LevelSounds& sounds, VoiceMemory& memory, engine::Time& time, engine::Random& random)
        : sounds_(sounds), memory_(memory), time_(time), random_(random) {}

    void setUp();
    void playerJump();
    void playerDashOk(int enemynumber);
    void checkpointVoice();
    void death(const std::string& kind);
    void outOfLives(bool revived);
    void Step();
    void TingTing();
    void EnemyDeath();
    void EnemyXienKK();
    void EnemyXienKG();
    void EnemyChem();
    void EnemyChemK();
    void EnemiesGoBack1();
    void SetGiat(glm::vec3 p);
    void playerDinhBayGau();
    void playerDinhBayLong();
    void click();

    bool chance(int percent);

private:
    // A uniform pick from the list, and one that differs from both remembered picks.
    const engine::AudioClip* draw(const std::vector<engine::AudioClip>& clips);
    const engine::AudioClip* drawAvoiding(const std::vector<engine::AudioClip>& clips, int& older, int& newer);
    static void play(engine::AudioSource* source, const engine::AudioClip* clip);
    void spearVoice(const std::vector<engine::AudioClip>& clips);
    void caught(const std::vector<engine::AudioClip>& clips);
    float now() const;

    const LevelSounds& sounds_;
    VoiceMemory& memory_;
    engine::Time& time_;
    engine::Random& random_;
};

}  // namespace game
