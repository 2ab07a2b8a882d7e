/*
 * Compares the pairs that overlap now with those of the previous report and tells both colliders
 * of a pair when it begins or ends. Find() lists each pair under its two ids and sorts the list,
 * which lets ReportMissing() search one list for the pairs of the other. A pair present in both
 * reports is not mentioned.
 */
#include "engine/physics3d/bullet/TriggerReporter.h"

#include <algorithm>

#include "engine/physics3d/PhysicsListeners.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Notify.h"

namespace engine::bullet {

void TriggerReporter::Report(const Fixtures& fixtures, DynamicsWorld& dynamics) {
    // Find() has finished before the old list is handed over, so both are complete when compared.
    // Exits are told before enters.
    const Overlaps before = std::exchange(_overlaps, Find(fixtures, dynamics));
    ReportMissing(before, _overlaps, false);
    ReportMissing(_overlaps, before, true);
}

TriggerReporter::Overlaps TriggerReporter::Find(const Fixtures& fixtures, DynamicsWorld& dynamics) {
    Overlaps found;
    for (const Fixture* trigger : fixtures) {
        if (!trigger->IsTrigger()) continue;
        const PlacedShape volume = trigger->Placed();
        dynamics.ForEachFixtureIn(
            Box::Around(volume), trigger->Touches(), [&](const Fixture& other, const PlacedShape& placed) {
                const bool isOlder = other.Id() < trigger->Id();
                // With triggers 3 and 7, the walk from 7 skips 3, and the walk from 3 records the
                // pair.
                if (other.IsTrigger() && isOlder) return;  // the older of two triggers finds the pair
                if (!trigger->CanTouch(other) || !Overlap(volume, placed)) return;
                // A solid fixture may be older or younger than the trigger, so the ids decide the
                // order: trigger 7 and solid 3 are stored as 3, 7 in every report.
                const Fixture& older = isOlder ? other : *trigger;
                const Fixture& younger = isOlder ? *trigger : other;
                found.push_back({{older.Id(), younger.Id()}, older.GetCollider(), younger.GetCollider()});
            });
    }
    // The binary search in ReportMissing() relies on this order.
    std::sort(found.begin(), found.end());
    return found;
}

void TriggerReporter::ReportMissing(const Overlaps& overlaps, const Overlaps& others, bool entered) {
    const auto tell = [entered](const Collider& own, Collider& other) {
        Notify<ITriggerListener>(own, own.AttachedRigidbody(), [&](ITriggerListener& listener) {
            entered ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other);
        });
    };
    for (const Overlapping& pair : overlaps) {
        // A pair that has lost either collider is dropped without a word to the other.
        if (!pair.older || !pair.younger || std::binary_search(others.begin(), others.end(), pair)) continue;
        tell(*pair.older, *pair.younger);
        tell(*pair.younger, *pair.older);
    }
}

}  // namespace engine::bullet
