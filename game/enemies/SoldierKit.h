#pragma once
#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include <glm/vec2.hpp>
#include <initializer_list>
#include <optional>
#include <utility>

namespace engine {
class Animator;
class Behaviour;
class Object;
class Random;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class EffectController;
class NinjaHooks;

// Small steps every soldier kind shares, walking or not.
namespace soldier_kit {

// The critical roll of a shuriken hit: a draw from 0 to 98 at or below `crit`
// kills outright, so the chance is (crit + 1) / 99, none for a negative crit.
bool criticalRoll(engine::Random& random, int crit);

// Every collider on the soldier's own object off (its children keep theirs).
void disableOwnColliders(engine::Object& soldier);

// The object tagged "Player" that a ray met: the one it hit, or the ancestor
// of an untagged child of the ninja (its pickup collector); null for anything else.
engine::Object* ninjaStruck(engine::Object* hit);

// Where a walk to and fro between two markers heads next, from x: on to the
// marker it walks to until it reaches it, then the other one; a target left
// over from another walk gives way to the marker ahead, or the left one.
engine::Transform* nextWalkTarget(float x, engine::Transform* target, engine::Transform* left,
                                  engine::Transform* right, bool facingRight);

// Refuses to run a soldier with a missing marker, naming the field.
bool requireMarkers(engine::Behaviour& soldier, std::initializer_list<std::pair<const char*, const engine::Transform*>> markers);

// Markers that came as the soldier's own children stay where they were put
// while the soldier walks.
void freeMarkers(engine::Behaviour& soldier, std::initializer_list<engine::Transform*> markers);

// What a shuriken does to a soldier with `hp` left: a critical roll (for the
// kinds that roll one) kills outright, the last point of health kills, any
// other hit takes a point (from `hp`) and wounds.
enum class ShurikenHit { Critical, Fatal, Wound };
ShurikenHit shurikenHit(engine::Random& random, bool rollsCritical, int crit, int& hp);

// Whether the ninja at `ninja` stands where a soldier pursues it: between its
// outer markers and below the height above which it is never noticed.
bool inChaseStretch(const engine::Transform& outL, const engine::Transform& outR, glm::vec2 ninja, float ceiling);

// Whether something on `layer` stands between `from` and the ninja at `ninja`;
// a line that meets nothing keeps the sight.
bool coverHides(engine::Scene& scene, glm::vec2 from, glm::vec2 ninja, engine::LayerMask layer);

// The soldier's sight of the ninja (`canSeePlayer`) gained or lost, and its
// animator's "Follow" with it.
void setSight(bool& canSeePlayer, engine::Animator* anim, bool sees);

// A step of at most `step` along x toward x.
void stepToward(engine::Transform& walker, float x, float step);

// Whether a figure faces right: its x scale is positive (no figure faces right).
bool facesRight(const engine::Object* figure);

// Mirrors the figure (by the sign of its x scale, from `originalScaleX`) to face
// x from `own`; the new facing direction, none when it already faced that way.
std::optional<glm::vec2> faceToward(engine::Object* figure, float originalScaleX, float own, float x);

// A blade (or a shot) that met the ninja: an unshielded ninja dies with a
// spray of blood, a shield only makes sparks.
void landBlow(NinjaHooks* ninja, EffectController* fx, const std::optional<engine::RaycastHit>& hit, bool shot);

}  // namespace soldier_kit
}  // namespace game
