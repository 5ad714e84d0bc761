/*
 * Registers the rigid body, the five concrete collider types and the trajectory predictor with the
 * class registry, each under a fixed string.
 */
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TrajectoryPredictor.h"

namespace engine {

// The physics module's component classes that data can name.
void registerPhysicsClasses(ClassRegistry& registry) {
    // Data refers to a class by this string, so changing it breaks data that uses the old one.
    // Collider itself is abstract and is not registered.
    registry.add<Rigidbody2D>("Rigidbody2D");
    registry.add<BoxCollider2D>("BoxCollider2D");
    registry.add<CircleCollider2D>("CircleCollider2D");
    registry.add<CapsuleCollider2D>("CapsuleCollider2D");
    registry.add<PolygonCollider2D>("PolygonCollider2D");
    registry.add<EdgeCollider2D>("EdgeCollider2D");
    registry.add<TrajectoryPredictor>("TrajectoryPredictor");
}

}  // namespace engine
