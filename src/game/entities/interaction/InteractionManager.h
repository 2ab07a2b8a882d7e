#pragma once

#include <optional>

#include "engine/physics3d/RaycastHit.h"
#include "game/entities/interaction/DragInteractionState.h"
#include "game/entities/interaction/ISelectionManager.h"
#include "game/entities/interaction/IdleInteractionState.h"

namespace game {

/// Decides what a finger does to the entities: a press selects, a hold drags, and a tap on nothing unselects.
class InteractionManager : public Component, public Injectable, public IDisposable {
public:
    static void Describe(Fields<InteractionManager>& fields);

    void Inject(Container& container) override;
    void Init(TouchManager& touchManager, ISelectionManager& selectionManager);
    void Dispose() override;

    /// Also true while the finger holds an entity that cannot be dragged.
    bool IsDragging() const { return _currentState == &_dragState; }
    void SwitchToIdle() { SwitchState(_idleState); }

    TouchManager* GetTouchManager() const { return _touchManager.Get(); }
    ISelectionManager* GetSelectionManager() const { return _selectionManager.Get(); }

    /// The draggable thing under the present press.
    const std::optional<RaycastHit>& CurrentObjectTouched() const { return _currentObjectTouched; }
    /// Where the latest selecting press landed, in the space of the body that it hit.
    const Vec3& LocalHitPosition() const { return _localHitPosition; }
    /// The drag settings, with no body grabbed yet.
    DragInfo NewDragInfo() const;

    static std::optional<RaycastHit> DetectObjectWithRaycastLayerMask(const Vec2& screenPosition, LayerMask layers);
    static std::optional<RaycastHit> DetectObjectWithRaycast(const Vec2& screenPosition) {
        return DetectObjectWithRaycastLayerMask(screenPosition, kDefaultQueryLayers);
    }

    /// Raised by the first drag in the scene, for a HUD that shows a hint until then.
    Event<> OnFirstDrag;

private:
    void Start() override;
    void FixedUpdate() override { _currentState->PhysicsStep(); }

    void HandleTouch(const TouchDTO& touch);
    void HandleHoldActivate();
    void HandleTap(const TouchDTO& touch);
    void EndedTouch();
    void SwitchState(IInteractionState& state);

    LayerMask _draggableLayers;
    float _maxForce = 1000.0f;
    float _damping = 50.0f;
    float _stiffness = 500.0f;
    Rect _playArea;  // between the floor, the walls and the ceiling

    Ref<TouchManager> _touchManager;
    Ref<ISelectionManager> _selectionManager;
    IdleInteractionState _idleState;
    DragInteractionState _dragState{*this};
    IInteractionState* _currentState = &_idleState;
    std::optional<RaycastHit> _currentObjectTouched;
    Vec3 _localHitPosition;
};

}  // namespace game
