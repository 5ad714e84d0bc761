// Everything game code may include from the physics module, and no Box2D with
// it: the module's Box2D state lives behind handles in its own sources.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"

#ifdef B2_API_H
#error "a public physics header includes Box2D; keep Box2D types in engine/physics sources"
#endif
