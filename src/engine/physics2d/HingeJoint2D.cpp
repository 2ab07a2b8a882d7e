/*
 * Builds a hinge from a pivot with optional limits and, if set, a spring.
 */
#include "engine/physics2d/HingeJoint2D.h"

#include "engine/content/Fields.h"
#include "engine/physics2d/box2d/Link.h"

namespace engine {

void HingeJoint2D::Describe(Fields<HingeJoint2D>& fields) {
    fields.Base<Joint2D>();
    fields.Setting("limits", &HingeJoint2D::_limits);
    fields.Setting("spring", &HingeJoint2D::_spring);
}

void HingeJoint2D::SetLimits(const std::optional<JointLimits>& limits) {
    _limits = limits;
    // The link took the old limits when `Constrain` ran, so it has to be disconnected.
    RulesChanged();
}

void HingeJoint2D::Constrain(box2d::Link& link) const {
    link.AddPivot(_limits);
    // A spring of 0 or less adds nothing to the link.
    if (_spring.spring > 0.0f) link.AddAngularSpring(_spring);
}

}  // namespace engine
