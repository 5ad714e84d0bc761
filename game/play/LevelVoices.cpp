/*
 * Plays a level's voice lines and fight sounds by putting a random clip from sounds_ on the source
 * for the event. A call first passes its gate, if it has one, then draws a clip and hands it to
 * play. Quiet times and recent picks sit in memory_, which the owner keeps and setUp seeds at
 * level start. A source that is not set is skipped, so a level may leave sounds out.
 */
#include "game/play/LevelVoices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

float LevelVoices::now() const { return time_.now(); }

// range leaves out its upper end, so chance(30) passes for 0 to 29 out of 0 to 99.
bool LevelVoices::chance(int percent) { return random_.range(0, 100) < percent; }

const engine::AudioClip* LevelVoices::draw(const std::vector<engine::AudioClip>& clips) {
    if (clips.empty()) return nullptr;
    return &clips[size_t(random_.range(0, int(clips.size())))];
}

// The caller keeps the two picks as indexes, and they shift along at each draw: with five clips,
// older 1 and newer 3, a 3 is drawn again, then a 4 is taken and leaves older 3 and newer 4.
const engine::AudioClip* LevelVoices::drawAvoiding(const std::vector<engine::AudioClip>& clips, int& older,
                                                   int& newer) {
    const int n = int(clips.size());
    if (n == 0) return nullptr;
    int pick = random_.range(0, n);
    // The lists hold at least three clips; a shorter one could never leave both picks.
    while (n > 2 && (pick == older || pick == newer)) pick = random_.range(0, n);
    older = newer;
    newer = pick;
    return &clips[size_t(pick)];
}

void LevelVoices::play(engine::AudioSource* source, const engine::AudioClip* clip) {
    if (!source || !clip) return;
    source->setClip(*clip);
    source->play();
}

void LevelVoices::setUp() {
    memory_.rand1 = random_.range(0, int(sounds_.AudioClip_CheckpointVoice.size()));
    memory_.rand2 = random_.range(0, int(sounds_.AudioClip_CheckpointVoice.size()));
    memory_.ra1 = random_.range(0, int(sounds_.AudioClip_Jump.size()));
    memory_.ra2 = random_.range(0, int(sounds_.AudioClip_Jump.size()));
    memory_.timeToTalk = now();
    memory_.timeToEnemyXien = now();
}

void LevelVoices::click() {
    if (sounds_.AudioSource_Click) sounds_.AudioSource_Click->play();
}

void LevelVoices::playerJump() {
    // The quiet time holds back only jump voices. A failed chance leaves it unchanged, so the next
    // jump may try again.
    if (now() <= memory_.timeToTalk || !chance(60)) return;
    play(sounds_.AudioSource_Jump_ManSound, drawAvoiding(sounds_.AudioClip_Jump, memory_.ra1, memory_.ra2));
    memory_.timeToTalk = now() + 2.5f;
}

// A dash line does not wait for timeToTalk but moves it 4 seconds on, which keeps a jump voice
// from following at once. An enemynumber of 1 speaks 40 times in 100, other values each time.
void LevelVoices::playerDashOk(int enemynumber) {
    if (enemynumber == 1 && !chance(40)) return;
    play(sounds_.AudioSource_DashOk, drawAvoiding(sounds_.AudioClip_DashOk, memory_.ran1, memory_.ran2));
    memory_.timeToTalk = now() + 4.0f;
}

void LevelVoices::checkpointVoice() {
    if (!chance(30)) return;
    const engine::AudioClip* voice = drawAvoiding(sounds_.AudioClip_CheckpointVoice, memory_.rand1, memory_.rand2);
    // A death cry still sounding is cut so the two voices do not overlap; when the chance fails it
    // plays on.
    if (sounds_.AudioSource_Death) sounds_.AudioSource_Death->stop();
    play(sounds_.AudioSource_Checkpoint, voice);
    memory_.timeToTalk = now() + 4.0f;
}

void LevelVoices::death(const std::string& kind) {
    for (engine::AudioSource* voice : {sounds_.AudioSource_DashOk, sounds_.AudioSource_Checkpoint,
                                       sounds_.AudioSource_Jump_ManSound, sounds_.AudioSource_baygau2})
        if (voice) voice->stop();
    const auto& cries = kind == "KillZone" ? sounds_.AudioClip_DeathKillZone
                        : kind == "Doc"    ? sounds_.AudioClip_DeathDoc
                        : kind == "Chay"   ? sounds_.AudioClip_DeathChay
                                           : sounds_.AudioClip_Death;
    play(sounds_.AudioSource_Death, draw(cries));
}

void LevelVoices::outOfLives(bool revived) {
    play(sounds_.AudioSource_Event, revived ? &sounds_.AudioClip_gameOver : &sounds_.AudioClip_3mang);
}

void LevelVoices::Step() { play(sounds_.AudioSource_FootStep, draw(sounds_.AudioClip_FootStep)); }

void LevelVoices::TingTing() { play(sounds_.AudioSource_Ting, &sounds_.tingting); }

void LevelVoices::EnemyDeath() { play(sounds_.AudioSource_EnemyDeath, draw(sounds_.AudioClip_EnemyDeath)); }

void LevelVoices::spearVoice(const std::vector<engine::AudioClip>& clips) {
    // Both spear calls share this timer, so once either has spoken, both stay quiet for 3 seconds.
    if (now() <= memory_.timeToEnemyXien || !chance(90)) return;
    play(sounds_.AudioSource_EnemyXien, draw(clips));
    memory_.timeToEnemyXien = now() + 3.0f;
}

void LevelVoices::EnemyXienKK() { spearVoice(sounds_.AudioClip_EnemyXienkk); }

void LevelVoices::EnemyXienKG() { spearVoice(sounds_.AudioClip_EnemyXienkg); }

void LevelVoices::EnemyChem() { play(sounds_.AudioSource_EnemyChem, draw(sounds_.AudioClip_EnemyChem)); }

void LevelVoices::EnemyChemK() { play(sounds_.AudioSource_EnemyChem, draw(sounds_.AudioClip_EnemyChemK)); }

void LevelVoices::EnemiesGoBack1() {
    play(sounds_.AudioSource_EnemiesGback, draw(sounds_.AudioClip_EnemiesGback_clip));
}

void LevelVoices::SetGiat(glm::vec3 p) {
    // Tested here because the source is moved before play gets to check it.
    if (!sounds_.AudioSource_SetGiat) return;
    sounds_.AudioSource_SetGiat->transform().setPosition(p);
    play(sounds_.AudioSource_SetGiat, draw(sounds_.AudioClip_Set));
}

// Two sources sound together: the first with the clip already set on it, the second with a voice
// on the dash source, in place of any dash line. death stops both.
void LevelVoices::caught(const std::vector<engine::AudioClip>& clips) {
    if (sounds_.AudioSource_baygau2) sounds_.AudioSource_baygau2->play();
    play(sounds_.AudioSource_DashOk, draw(clips));
}

void LevelVoices::playerDinhBayGau() { caught(sounds_.AudioClip_DinhBayGau); }

void LevelVoices::playerDinhBayLong() { caught(sounds_.AudioClip_DinhBayLong); }

}  // namespace game
