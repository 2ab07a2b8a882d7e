/*
 * Makes the six components of the 2D physics known to the content registry in one call.
 */
#include "engine/physics2d/Registration.h"

#include "engine/content/Registry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/SpringJoint2D.h"

namespace engine {

void RegisterPhysics2D(Registry& registry) {
    // Their shared bases, Collider2D and Joint2D, are not listed.
    registry.Components<Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, HingeJoint2D, SpringJoint2D>();
}

}  // namespace engine
