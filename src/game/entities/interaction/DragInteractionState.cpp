/*
 * Entering this state hands the drag to the selected entity, and leaving it ends the drag. The
 * grabbed body and the grab point come from the press that `InteractionManager` recorded, so that
 * press and its selection must exist before the state is entered.
 */
#include "game/entities/interaction/DragInteractionState.h"

#include <utility>

#include "game/entities/EntityInteractionController.h"
#include "game/entities/interaction/InteractionManager.h"

namespace game {

void DragInteractionState::EnterState() {
    const std::optional<RaycastHit>& hit = _interactionManager.CurrentObjectTouched();
    const SpawnableEntity* entity = _interactionManager.GetSelectionManager()->SelectedEntity();
    if (!hit || entity == nullptr) return;
    _selectedInteractivable = entity->GetComponent<EntityInteractionController>();
    if (!_selectedInteractivable || !_selectedInteractivable->Draggable()) return;

    // What was pressed may have been destroyed before the hold fired.
    if (auto* body = hit->collider ? hit->collider->GetComponentInParent<Rigidbody>() : nullptr) {
        DragInfo dragInfo = _interactionManager.NewDragInfo();
        dragInfo.SelectedRigidbody = body;
        dragInfo.LocalHitPoint = _interactionManager.LocalHitPosition();
        _selectedInteractivable->StartDragEvent(dragInfo);
    }
    // `exchange` returns the old value, false the first time and true from then on, so the event
    // is raised once per state object.
    if (!std::exchange(_firstDrag, true)) _interactionManager.OnFirstDrag.Raise();
}

void DragInteractionState::LeaveState() {
    // The reference is emptied before the call, so leaving again without a new drag ends nothing
    // twice.
    if (const auto held = std::exchange(_selectedInteractivable, nullptr)) held->EndDragEvent();
}

}  // namespace game
