/*
 * Touch events drive a two-state machine, idle or dragging. A press casts a ray, records the hit
 * and selects what was hit; a hold then enters the drag state, which reads the recorded hit and
 * the selection back from here. The end of the touch clears the hit and returns to idle. `Init`
 * must supply the touch and selection managers before `Start` subscribes to the events.
 */
#include "game/entities/interaction/InteractionManager.h"

#include "engine/camera/Camera.h"
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "engine/physics3d/Physics3D.h"

namespace game {

void InteractionManager::Describe(Fields<InteractionManager>& fields) {
    fields.Setting("draggableLayers", &InteractionManager::_draggableLayers);
    fields.Setting("maxForce", &InteractionManager::_maxForce, Range::AtLeast(0));
    fields.Setting("damping", &InteractionManager::_damping, Range::AtLeast(0));
    fields.Setting("stiffness", &InteractionManager::_stiffness, Range::AtLeast(0));
    fields.Setting("playArea", &InteractionManager::_playArea);
    fields.State("isDragging", &InteractionManager::IsDragging);
}

void InteractionManager::Inject(Container& container) {
    Init(container.Resolve<TouchManager>(), container.Resolve<ISelectionManager>());
}

void InteractionManager::Init(TouchManager& touchManager, ISelectionManager& selectionManager) {
    _touchManager = touchManager;
    _selectionManager = selectionManager;
}

void InteractionManager::Start() {
    Time::SetTargetFrameRate(60);
    _touchManager->OnTouchEvent.Add(this, &InteractionManager::HandleTouch);
    _touchManager->OnTouchEndedEvent.Add(this, &InteractionManager::EndedTouch);
    _touchManager->OnTouchHoldActivateEvent.Add(this, &InteractionManager::HandleHoldActivate);
    _touchManager->OnTouchTapEvent.Add(this, &InteractionManager::HandleTap);
    // `_currentState` already points at the idle state, so leaving it here is valid.
    SwitchToIdle();
}

void InteractionManager::Dispose() {
    // The manager may be disposed of before `Init` gave it a touch manager, and then there is
    // nothing to unsubscribe from.
    if (!_touchManager) return;
    _touchManager->OnTouchEvent.RemoveAll(this);
    _touchManager->OnTouchEndedEvent.RemoveAll(this);
    _touchManager->OnTouchHoldActivateEvent.RemoveAll(this);
    _touchManager->OnTouchTapEvent.RemoveAll(this);
}

DragInfo InteractionManager::NewDragInfo() const {
    return {.CurTouchManager = _touchManager,
            .MaxForce = _maxForce,
            .Damping = _damping,
            .Stiffness = _stiffness,
            .PlayArea = _playArea};
}

std::optional<RaycastHit> InteractionManager::DetectObjectWithRaycastLayerMask(const Vec2& screenPosition,
                                                                               LayerMask layers) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPosition);
    return Physics3D::Raycast(ray.origin, ray.direction, TouchManager::kReach, layers);
}

void InteractionManager::HandleTouch(const TouchDTO& touch) {
    if (touch.IsTouchUI) return;
    // Stored before the check below, so even a press that selects nothing replaces the old hit,
    // and `HandleTap` can tell whether it met a draggable thing.
    _currentObjectTouched = DetectObjectWithRaycastLayerMask(touch.TouchPosition, _draggableLayers);
    Log::Debug("{}", _currentObjectTouched ? "True" : "False");
    if (!touch.TouchObject || !_currentObjectTouched) return;

    Transform& touched = _currentObjectTouched->GetTransform();
    _selectionManager->SelectObjectOnScene(&touched, *this);
    // Kept in local space, so the grab point stays on the same spot of the object while it moves
    // or turns before the hold fires.
    _localHitPosition = touched.InverseTransformPoint(_currentObjectTouched->point);
}

void InteractionManager::HandleHoldActivate() {
    // Both are needed: the selection outlives the touch, so without the hit a hold on empty space
    // would drag the entity selected earlier.
    if (_selectionManager->SelectedEntity() != nullptr && _currentObjectTouched) SwitchState(_dragState);
}

void InteractionManager::HandleTap(const TouchDTO& touch) {
    // Only a tap that met neither the UI, nor a touched object, nor a draggable layer clears the
    // selection.
    if (!touch.IsTouchUI && !touch.TouchObject && !_currentObjectTouched) _selectionManager->UnSelectObjectInScene();
}

void InteractionManager::EndedTouch() {
    // Forgetting the hit first does not disturb the drag, because `LeaveState` works from the
    // entity that it kept itself.
    _currentObjectTouched.reset();
    SwitchToIdle();
}

void InteractionManager::SwitchState(IInteractionState& state) {
    // The old state is left before the new one is entered, even when both are the same, so a
    // second hold would end the running drag and begin another.
    _currentState->LeaveState();
    _currentState = &state;
    _currentState->EnterState();
}

}  // namespace game
