/*
 * Describes the link from a sub-health to the health it hands damage to, and checks that the chain
 * of such links ends.
 */
#include "game/health/SubVeskoPlayHealth.h"

#include <algorithm>
#include <vector>

#include "engine/content/Fields.h"

namespace game {

void SubVeskoPlayHealth::Describe(Fields<SubVeskoPlayHealth>& fields) {
    fields.Base<VeskoPlayHealth>();
    fields.Setting("veskoPlayHealth", &SubVeskoPlayHealth::_veskoPlayHealth);
}

// Damage goes on from one sub-health to the next until a health keeps it.
void SubVeskoPlayHealth::OnValidate() {
    VeskoPlayHealth::OnValidate();
    // Starting with this health catches a link to itself at the first step.
    std::vector<const VeskoPlayHealth*> passedBy{this};
    for (const VeskoPlayHealth* next = _veskoPlayHealth.Get(); next != nullptr;) {
        // With A linked to B, B to C and C to B, the walk from A stops at the second B.
        if (std::ranges::find(passedBy, next) != passedBy.end()) {
            throw ContentError("the damage of a SubVeskoPlayHealth comes back to it");
        }
        const auto* sub = dynamic_cast<const SubVeskoPlayHealth*>(next);
        if (sub == nullptr) return;
        passedBy.push_back(next);
        next = sub->_veskoPlayHealth.Get();
    }
    // Reached when a link is unset, be it this health's own or that of a sub-health further along.
    throw ContentError("a SubVeskoPlayHealth needs the veskoPlayHealth that it passes damage on to");
}

}  // namespace game
