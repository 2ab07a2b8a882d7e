/*
 * Loads a spring joint's settings and passes them to a box2d::Link as a linear spring.
 */
#include "engine/physics2d/SpringJoint2D.h"

#include "engine/content/Fields.h"
#include "engine/physics2d/box2d/Link.h"

namespace engine {

void SpringJoint2D::Describe(Fields<SpringJoint2D>& fields) {
    fields.Base<Joint2D>();
    // Zero is excluded here but allowed for the damping, where it lets the spring swing on.
    fields.Setting("frequency", &SpringJoint2D::_frequency, Range::Above(0));
    fields.Setting("dampingRatio", &SpringJoint2D::_dampingRatio, Range::AtLeast(0));
}

void SpringJoint2D::Constrain(box2d::Link& link) const {
    link.AddLinearSpring(_frequency, _dampingRatio);
}

}  // namespace engine
