#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace game {

// What the level's enemies, traps, gates and bosses may ask of the ninja and of
// the level play controller, and nothing more. They include this header only,
// never the two classes behind it, so a new kind of enemy is its own files, its
// folder's class list, its template and a map.

// The ninja as the rest of the level sees it (NinjaMovementScript implements it).
class NinjaHooks {
public:
    // Read by enemies and traps every step.
    bool isTransing = false;       // in disguise: enemies do not act on it
    bool BVed = false;             // shield up: hits do not kill
    bool isDieing = false;
    bool dashing = false;
    bool MaxSkillDash = false;     // top dash level: a dash breaks bear traps
    bool PlayerLooksRight = true;
    // Written by bosses and gates to stop the ninja or walk it on.
    bool Btn_Left_bool = false, Btn_Right_bool = false;
    glm::vec3 ActiveCheckpoint{0};

    // The ninja's object, for its position and for messages.
    virtual engine::Object& ninjaObject() = 0;

    // Deaths, each with its own corpse and voice; each ignored while one runs.
    virtual void NinjaBiXien() = 0;      // pierced by a blade or a spike
    virtual void NinjaBiBan() = 0;       // shot
    virtual void NinjaBiChay() = 0;      // burnt
    virtual void NinjaBiMuoiDot() = 0;   // stung
    virtual void NinjaBiDinhDoc() = 0;   // poisoned
    virtual void NinjaBiSetGiat() = 0;   // electrocuted
    virtual void NinjaBiTrapDam() = 0;   // crushed
    virtual void NinjaDies() = 0;        // no special kind
    virtual void Exp() = 0;              // caught in a blast
    virtual void TrapHold(float holdTime) = 0;

    virtual void NinjaDiesKillZone() = 0;  // fell into a kill zone

    // A stomp gives back the jumps a landing gives.
    virtual void NinjaStompedEnemy() {}

    // Kill reports: the count, the voice and, for the first, a chance of a diamond.
    virtual void NinjaKilledEnemy(glm::vec2 p) = 0;
    virtual void NinjaKilledEnemyNoRw(glm::vec2 p) = 0;
    virtual void CritEnemy() = 0;

    // Pickups met by the ninja's collector, each with its effect at `p`, the
    // pickup's position; the level play controller counts them.
    virtual void AnTien(glm::vec2 p) = 0;    // small coin
    virtual void AnTienTo(glm::vec2 p) = 0;  // big coin
    virtual void AnMau(glm::vec2 p) = 0;     // a life
    virtual void AnDM(glm::vec2 p) = 0;      // diamond
    virtual void AnScroll(glm::vec2 p) = 0;
    virtual void AnBV() = 0;                 // the shield
    // A checkpoint reached: `p` becomes the respawn point.
    virtual void EnterCheckPoint(glm::vec3 p) = 0;

    // Asked by the level play controller: the revival puts the ninja back at its
    // respawn point, and the hand-over of control after the fade in lets the
    // directions already held on the ninja's controls count at once.
    virtual void iReborn() = 0;
    virtual void takeHeldDirections() = 0;

protected:
    ~NinjaHooks() = default;
};

// The level play controller as the rest of the level sees it (MainEventsLog
// implements it): the critical chance and the sounds and voices of the fight.
class LevelPlayHooks {
public:
    int crit = 6;  // percent chance that a shuriken kills outright

    virtual void CritHUD(glm::vec3 p) = 0;  // the floating critical text
    virtual void EnemyDeath() = 0;
    virtual void EnemyXienKK() = 0;
    virtual void EnemyXienKG() = 0;
    virtual void EnemyChem() = 0;
    virtual void EnemyChemK() = 0;
    virtual void EnemiesGoBack1() = 0;
    virtual void SetGiat(glm::vec3 p) = 0;
    virtual void playerDinhBayGau() = 0;
    virtual void playerDinhBayLong() = 0;
    // Hide and show the play controls (a boss's dialogue).
    virtual void RemoveControl() = 0;
    virtual void GetControl() = 0;
    // A boss level ends at its boss's death, not at a finish point: the run is
    // saved as a finish saves it (the next scene opened, scrolls and money kept).
    virtual void BossDefeated() = 0;

protected:
    ~LevelPlayHooks() = default;
};

// The scene's ninja (tag "Player") and level controller (tag "MainEventLog");
// null when the scene has none. Look them up once, at start, and keep them.
NinjaHooks* findNinja(engine::Scene& scene);
LevelPlayHooks* findLevelPlay(engine::Scene& scene);

}  // namespace game
