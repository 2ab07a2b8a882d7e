/*
 * Subscribes to the death of the health beside it, then turns one body into several: the original
 * and each listed part get an equal share of the mass and are set free. OnValidate has to run
 * first, since the later steps dereference the body and parts unchecked.
 */
#include "game/health/reactions/ExplodePartsOnDeathNonRagdoll.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace game {

void ExplodePartsOnDeathNonRagdoll::Describe(Fields<ExplodePartsOnDeathNonRagdoll>& fields) {
    fields.Setting("originalRigidbody", &ExplodePartsOnDeathNonRagdoll::_originalRigidbody);
    fields.Setting("partsToDetach", &ExplodePartsOnDeathNonRagdoll::_partsToDetach);
    fields.Setting("onPartsDetach", &ExplodePartsOnDeathNonRagdoll::_onPartsDetach);
}

void ExplodePartsOnDeathNonRagdoll::OnValidate() {
    if (!_originalRigidbody) throw ContentError("ExplodePartsOnDeathNonRagdoll needs its originalRigidbody");
    if (std::ranges::any_of(_partsToDetach, [](const Ref<GameObject>& part) { return !part; })) {
        throw ContentError("a part to detach is missing");
    }
    if (GetComponent<VeskoPlayHealth>() == nullptr) {
        throw ContentError("ExplodePartsOnDeathNonRagdoll needs a VeskoPlayHealth beside it");
    }
}

void ExplodePartsOnDeathNonRagdoll::Start() {
    RequireComponent<VeskoPlayHealth>().OnDeathEvent.Add(this, &ExplodePartsOnDeathNonRagdoll::DetachParts);
}

void ExplodePartsOnDeathNonRagdoll::DetachParts() {
    // The added 1 stands for the original body: mass 12 with three parts gives 3 each. It also
    // keeps the divisor above zero when the list is empty.
    const float mass = _originalRigidbody->Mass() / static_cast<float>(_partsToDetach.size() + 1);
    const auto loosen = [mass](Rigidbody& body) {
        body.SetMass(mass);
        body.SetKinematic(false);
        body.SetConstraints(RigidbodyConstraints::Plane);
    };
    loosen(*_originalRigidbody);
    for (const Ref<GameObject>& part : _partsToDetach) loosen(part->AddComponent<Rigidbody>());
    // Raised once every part has its body, so a listener can already push them.
    _onPartsDetach.Raise();
    // Parts that are still children of this object disappear with it.
    Destroy(GetGameObject(), kRemainsLifetime);
}

}  // namespace game
