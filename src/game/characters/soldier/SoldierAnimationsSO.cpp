/*
 * Holds the clips for one weapon type and hands out its attacks in rotation. The caller keeps the
 * position, so several soldiers can share one asset.
 */
#include "game/characters/soldier/SoldierAnimationsSO.h"

#include "engine/content/Fields.h"

namespace game {

void SoldierAnimationsSO::Describe(Fields<SoldierAnimationsSO>& fields) {
    fields.Setting("idle", &SoldierAnimationsSO::_idle);
    fields.Setting("crouch", &SoldierAnimationsSO::_crouch);
    fields.Setting("walkForward", &SoldierAnimationsSO::_walkForward);
    fields.Setting("walkBackwards", &SoldierAnimationsSO::_walkBackwards);
    fields.Setting("attackSequence", &SoldierAnimationsSO::_attackSequence);
}

ClipTransition SoldierAnimationsSO::GetNextAttack(int& attackIndex) const {
    if (_attackSequence.empty()) return {};
    const int count = static_cast<int>(_attackSequence.size());
    // Pulls an index left over from a longer sequence into range: 5 in a sequence of 3 plays
    // attack 2 and leaves 0.
    const int index = std::clamp(attackIndex, 0, count - 1);
    attackIndex = (index + 1) % count;
    return _attackSequence[index];
}

}  // namespace game
