#pragma once
#include <initializer_list>
#include <utility>

namespace engine {
class Behaviour;
class Object;
class Random;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class EffectController;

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

}  // namespace soldier_kit
}  // namespace game
