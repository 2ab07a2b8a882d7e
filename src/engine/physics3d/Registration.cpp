/*
 * Makes the bodies, colliders and joints of the 3D physics known to the component registry. A new
 * component type needs its header included and its name in one of the lists.
 */
#include "engine/physics3d/Registration.h"

#include "engine/content/Registry.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/ConfigurableJoint.h"
#include "engine/physics3d/HingeJoint.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/physics3d/SpringJoint.h"

namespace engine {

void RegisterPhysics3D(Registry& registry) {
    registry.Components<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider>();
    registry.Components<HingeJoint, SpringJoint, ConfigurableJoint>();
}

}  // namespace engine
