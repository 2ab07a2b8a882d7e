#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "game/entities/IInteractable.h"
#include "game/entities/SpawnableEntity.h"
#include "game/entities/TwoFingers.h"

namespace game {

class IItemActionsPanel;
class ISelectionManager;

/// Carries out the player's actions on one entity and drags it after the finger. Each action raises its event list,
/// calls its hook, and only then changes its toggle.
class EntityInteractionController : public Component, public IInteractable {
public:
    static void Describe(Fields<EntityInteractionController>& fields);

    void ToggleStretch() final { _toggleStretch = !_toggleStretch; }
    void ToggleActivateEvent() final { DirectlySetActivated(!_toggleActivate); }
    void ToggleFreezeEvent() final;
    void FlipEvent() override;
    void DeleteEvent() final { _deleteEvent.Raise(); }
    void StartDragEvent(const DragInfo& dragInfo) final;
    void EndDragEvent() final;
    void SelectEvent(InteractionManager& interactionManager) final;
    void UnselectEvent() final;

    // Which actions the entity offers.
    bool Stretchable() const { return _stretchableEnabled; }
    bool Activatable() const { return _activatableEnabled; }
    bool Draggable() const { return _draggableEnabled; }
    bool Freezable() const { return _freezableEnabled; }
    bool Flippable() const { return _flippableEnabled; }
    bool Deletable() const { return _deletableEnabled; }
    void AllowActivateEvent(bool allow) { _activatableEnabled = allow; }
    void AllowFreezeEvent(bool allow) { _freezableEnabled = allow; }
    void AllowFlipEvent(bool allow) { _flippableEnabled = allow; }
    void AllowDeleteEvent(bool allow) { _deletableEnabled = allow; }
    void AllowDragEvent(bool allow) { _draggableEnabled = allow; }

    bool IsStretchToggled() const { return _toggleStretch; }
    bool IsActivateToggled() const { return _toggleActivate; }
    bool IsFreezeToggled() const { return _toggleFreeze; }
    bool IsSelectToggled() const { return _selectToggled; }
    bool IsDragging() const { return _isDragging; }
    void SetDragging(bool dragging) { _isDragging = dragging; }
    bool IsFlipped() const { return _isFlipped; }
    void SetFlipped(bool flipped) { _isFlipped = flipped; }

    // The event list and the hook of an action, without its toggle.
    void ActivateEvent();
    void DeactivateEvent();
    void FreezeEvent();
    void UnFreezeEvent();

    /// Does not look at the present state.
    void DirectlySetActivated(bool activated);
    /// Clears the activate and freeze toggles without events or hooks.
    void DisableToggles();
    /// Has the entity freeze when it is released.
    void FreezeEntity() { _startFrozen = true; }
    void GetAndCreateNewMaterial();
    /// Tells the entity that a blast has caught it.
    void Explode() { _explosionEvent.Raise(); }

    /// Brings the sandbox's item actions up to date, if this is the selected entity.
    void UpdateActionsPanel();
    /// Toggles the activation through the sandbox's button where that is showing, so that its look keeps in step.
    void ToggleActivateWithUI();

    /// The share of a gap that closes in `elapsed` seconds at `speed` per second.
    static float DampenFactor(float speed, float elapsed);
    /// Turns a frozen entity's z angle to `angle` at once, and spins a free one's first body toward it.
    void TurnToward(float angle);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void AssignNewMat();
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void ActivateUpdate() {}
    virtual void Freeze() { SetListedBodiesKinematic(true); }
    virtual void UnFreeze() { SetListedBodiesKinematic(false); }
    virtual void Flip();
    virtual void Select() { _selectToggled = true; }
    virtual void Unselect();
    /// One physics step of a drag.
    virtual void DragNormal();
    virtual void DragFrozen() { MoveWithFinger(GetComponentsInChildren<Rigidbody>()); }

    // What the overrides of characters, animals and machines are made of.

    /// The bodies on and below this object, but for that of a held weapon.
    std::vector<Rigidbody*> OwnBodies() const;
    void SetOwnBodiesKinematic(bool kinematic) const;
    /// Clears the trigger flag of the colliders on and below this object, but for those of a held weapon.
    void MakeOwnCollidersSolid() const;
    /// Frozen, the bodies make a half turn about the pivot's up axis; free, each turns round where it is.
    void FlipBodies(const std::vector<Rigidbody*>& bodies, const Transform& pivot) const;
    /// From the grabbed point to the finger; empty without a drag or a grabbed body.
    std::optional<Vec2> DragOffset() const;
    /// Shifts the bodies by `DragOffset`, as far as the play area allows.
    /// `carrying`: the bodies travel there during the step, and take along what lies on them.
    void MoveWithFinger(const std::vector<Rigidbody*>& bodies, bool carrying = false) const;

    Ref<SpawnableEntity> _entity;
    std::optional<DragInfo> _dragInfo;
    bool _toggleStretch = false;
    bool _toggleActivate = false;
    bool _toggleFreeze = false;
    Event<> _deleteEvent;
    MaterialPtr _myMat;

private:
    void Update() override;
    void FixedUpdate() override;

    void EntityReleased();
    void SetListedBodiesKinematic(bool kinematic) const;
    std::optional<TwoFingers> FindTwoFingers() const;
    Vec3 GrabbedPoint() const;
    void StretchBetween(const TwoFingers& fingers);
    void SetSize(float size);
    IItemActionsPanel* ActionsPanel() const;
    ISelectionManager* Selection() const;
    bool IsSelectedEntity() const;

    bool _startFrozen = false;
    bool _isRotatable = false;
    bool _stretchableEnabled = false;
    bool _activatableEnabled = false;
    bool _draggableEnabled = true;
    bool _freezableEnabled = true;
    bool _flippableEnabled = true;
    bool _deletableEnabled = true;

    Event<> _activateEvent;
    Event<> _activateUpdateEvent;
    Event<> _deactivateEvent;
    Event<> _startDragEvent;
    Event<> _draggingUpdateEvent;
    Event<> _endDragEvent;
    Event<> _freezeEvent;
    Event<> _unfreezeEvent;
    Event<> _flipEvent;
    Event<> _explosionEvent;
    Event<> _selectedEvent;
    Event<> _selectedUpdateEvent;
    Event<> _unselectedEvent;

    Ref<InteractionManager> _interactionManager;
    bool _isDragging = false;
    bool _isFlipped = false;
    bool _selectToggled = false;
};

}  // namespace game
