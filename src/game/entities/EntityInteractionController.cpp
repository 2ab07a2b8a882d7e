/*
 * Carries an entity through activation, freezing, flipping, selection and dragging. Player actions
 * arrive through the event methods, which raise an authored event and run a virtual hook that
 * subclasses can replace. A drag lasts from StartDragEvent to EndDragEvent, and between them
 * FixedUpdate reads the fingers and chooses to turn, stretch, or move the entity. The freeze
 * toggle decides the manner: free bodies are pushed by impulses, frozen ones are placed directly
 * within the play area. The selection manager and action panel are looked up on demand and may be
 * absent.
 */
#include "game/entities/EntityInteractionController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/ConfigurableJoint.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/ISandboxHud.h"
#include "game/entities/interaction/InteractionManager.h"

namespace game {

namespace {

constexpr float kTurnRate = 0.75f;  // the share of the remaining angle, per second

/// The velocity that would carry the grabbed point across `offset` to the finger.
Vec2 PullVelocity(const Vec2& offset, const DragInfo& drag) {
    const float step = Time::StepLength();
    const float distance = glm::length(offset);
    // Distance over step is the speed that would close the whole gap in one step, and the factor
    // keeps a share of it. With a gap of 2, a step of 0.02 and a damping of 10, that is 100 *
    // 0.18, or about 18 units per second.
    const float closingSpeed = distance / step * EntityInteractionController::DampenFactor(drag.Damping, step);
    // Stiffness comes off before the cap. From 18, a stiffness of 50 over 0.02 seconds takes 1 and
    // leaves 17, which a MaxForce of 10 then cuts to 10.
    const float speed = std::min(MoveTowards(closingSpeed, 0.0f, drag.Stiffness * step), drag.MaxForce);
    // Within one unit of the finger the pull fades with the square of the distance, so at 0.5 only
    // a quarter of the speed is left and the body settles instead of overshooting.
    const float nearness = std::min(distance, 1.0f);
    return Normalized(offset) * (speed * nearness * nearness);
}

/// Gives the same impulse to each body that `grabbed` hangs from.
void PushJointChain(const Rigidbody& grabbed, const Vec3& impulse) {
    std::vector<const Rigidbody*> visited{&grabbed};
    // Follows one joint per body, starting from the grabbed one, and ends at the first body
    // without a joint.
    while (const auto* joint = visited.back()->GetComponent<ConfigurableJoint>()) {
        Rigidbody* next = joint->ConnectedBody();
        // A joint may be tied to no body, and joints may form a ring. Without the visited check a
        // ring would loop forever.
        if (next == nullptr || std::ranges::find(visited, next) != visited.end()) return;
        next->AddForce(impulse, ForceMode::Impulse);
        visited.push_back(next);
    }
}

/// The part of `shift` that takes the body no further out of `area`. A part that is out but would fit, as when a
/// frozen turn has dipped it into the floor, is brought back in.
Vec2 ShiftWithin(const Rect& area, const Rigidbody& body, Vec2 shift) {
    if (area == Rect()) return shift;
    for (const Collider* collider : body.AttachedColliders()) {
        // Triggers and disabled colliders block nothing, so they may stick out of the area.
        if (!collider->IsEnabled() || collider->IsTrigger()) continue;
        const Bounds bounds = collider->WorldBounds();
        // These are the shifts that bring the collider's low and high edges onto the area's edges.
        // In an area from 0 to 10, a collider from 8 to 9 gets -8 and 1, so a shift of 3 is cut to
        // 1.
        const Vec2 lowest = area.Min() - XY(bounds.Min());
        const Vec2 highest = area.Max() - XY(bounds.Max());
        for (int axis = 0; axis < 2; ++axis) {
            // A collider larger than the area has its limits the wrong way round, which std::clamp
            // does not allow. Widening them to include 0 restores the order: in an area from 0 to
            // 10, one from 2 to 14 gets -2 and -4, which become -2 and 0, so it may move back but
            // no further out.
            const bool fits = lowest[axis] <= highest[axis];
            shift[axis] = std::clamp(shift[axis], fits ? lowest[axis] : std::min(lowest[axis], 0.0f),
                                     fits ? highest[axis] : std::max(highest[axis], 0.0f));
        }
    }
    return shift;
}

}  // namespace

void EntityInteractionController::Describe(Fields<EntityInteractionController>& fields) {
    using Self = EntityInteractionController;
    fields.Setting("startFrozen", &Self::_startFrozen);
    fields.Setting("isRotatable", &Self::_isRotatable);
    fields.Setting("stretchableEnabled", &Self::_stretchableEnabled);
    fields.Setting("activatableEnabled", &Self::_activatableEnabled);
    fields.Setting("draggableEnabled", &Self::_draggableEnabled);
    fields.Setting("freezableEnabled", &Self::_freezableEnabled);
    fields.Setting("flippableEnabled", &Self::_flippableEnabled);
    fields.Setting("deletableEnabled", &Self::_deletableEnabled);
    fields.Setting("myMat", &Self::_myMat);

    fields.Setting("activateEvent", &Self::_activateEvent);
    fields.Setting("activateUpdateEvent", &Self::_activateUpdateEvent);
    fields.Setting("deactivateEvent", &Self::_deactivateEvent);
    fields.Setting("startDragEvent", &Self::_startDragEvent);
    fields.Setting("draggingUpdateEvent", &Self::_draggingUpdateEvent);
    fields.Setting("endDragEvent", &Self::_endDragEvent);
    fields.Setting("freezeEvent", &Self::_freezeEvent);
    fields.Setting("unfreezeEvent", &Self::_unfreezeEvent);
    fields.Setting("flipEvent", &Self::_flipEvent);
    fields.Setting("deleteEvent", &Self::_deleteEvent);
    fields.Setting("explosionEvent", &Self::_explosionEvent);
    fields.Setting("selectedEvent", &Self::_selectedEvent);
    fields.Setting("selectedUpdateEvent", &Self::_selectedUpdateEvent);
    fields.Setting("unselectedEvent", &Self::_unselectedEvent);

    // These toggles are the running condition of the entity, unlike the authored settings above.
    fields.State("toggleStretch", &Self::_toggleStretch);
    fields.State("toggleActivate", &Self::_toggleActivate);
    fields.State("toggleFreeze", &Self::_toggleFreeze);
    fields.State("selectToggled", &Self::_selectToggled);
    fields.State("isDragging", &Self::_isDragging);
    fields.State("isFlipped", &Self::_isFlipped);

    fields.Operation("ActivateEvent", &Self::ActivateEvent);
    fields.Operation("DeactivateEvent", &Self::DeactivateEvent);
    fields.Operation("FreezeEvent", &Self::FreezeEvent);
    fields.Operation("UnFreezeEvent", &Self::UnFreezeEvent);
    // FlipEvent is virtual, so a call through this pointer reaches a subclass's override.
    fields.Operation("FlipEvent", &EntityInteractionController::FlipEvent);
    fields.Operation("DirectlySetActivated", &Self::DirectlySetActivated);
    fields.Operation("AllowActivateEvent", &Self::AllowActivateEvent);
    fields.Operation("AllowFreezeEvent", &Self::AllowFreezeEvent);
    fields.Operation("AllowFlipEvent", &Self::AllowFlipEvent);
    fields.Operation("AllowDeleteEvent", &Self::AllowDeleteEvent);
    fields.Operation("AllowDragEvent", &Self::AllowDragEvent);
    fields.Operation("GetAndCreateNewMaterial", &Self::GetAndCreateNewMaterial);
    fields.Operation("UpdateActionsPanel", &Self::UpdateActionsPanel);
}

void EntityInteractionController::Awake() {
    _entity = RequireComponent<SpawnableEntity>();
    _entity->EntityReleasedEvent.Add(this, &EntityInteractionController::EntityReleased);
}

void EntityInteractionController::Start() {
    // SelectEvent may already have supplied a manager, and that one is kept.
    if (!_interactionManager) _interactionManager = _entity->GetInteractionManager();
}

void EntityInteractionController::OnDestroy() {
    // Keeps the selection from holding on to an entity whose controller is gone. IsSelectedEntity
    // has already ruled out a null Selection.
    if (IsSelectedEntity()) Selection()->UnSelectObjectInScene();
}

void EntityInteractionController::EntityReleased() {
    // An entity frozen before its release must be left alone, as toggling would thaw it.
    if (_startFrozen && !_toggleFreeze) ToggleFreezeEvent();
}

void EntityInteractionController::Update() {
    if (_toggleActivate) {
        _activateUpdateEvent.Raise();
        ActivateUpdate();
    }
    if (_selectToggled) _selectedUpdateEvent.Raise();
    // Withdrawing permission to drag pauses the updates but leaves the drag itself open.
    if (_draggableEnabled && _isDragging) _draggingUpdateEvent.Raise();
}

// Actions

void EntityInteractionController::ActivateEvent() {
    _activateEvent.Raise();
    Activate();
}

void EntityInteractionController::DeactivateEvent() {
    _deactivateEvent.Raise();
    Deactivate();
}

void EntityInteractionController::DirectlySetActivated(bool activated) {
    if (activated) {
        ActivateEvent();
    } else {
        DeactivateEvent();
    }
    // Written last, so listeners and hooks still read the previous value while they run.
    _toggleActivate = activated;
}

void EntityInteractionController::FreezeEvent() {
    _freezeEvent.Raise();
    Freeze();
}

void EntityInteractionController::UnFreezeEvent() {
    _unfreezeEvent.Raise();
    UnFreeze();
}

void EntityInteractionController::ToggleFreezeEvent() {
    // The new state is fixed before any listener runs and stored afterwards, so a change that a
    // listener makes to the toggle is overwritten.
    const bool freeze = !_toggleFreeze;
    if (freeze) {
        FreezeEvent();
    } else {
        UnFreezeEvent();
    }
    _toggleFreeze = freeze;
}

void EntityInteractionController::DisableToggles() {
    _toggleActivate = false;
    _toggleFreeze = false;
}

void EntityInteractionController::FlipEvent() {
    _flipEvent.Raise();
    Flip();
    // Must follow Flip, because FlipBodies takes the target yaw from the old value: an unflipped
    // entity is turned to 180 degrees, a flipped one to 0.
    _isFlipped = !_isFlipped;
}

void EntityInteractionController::Flip() {
    // Multiplying on the right turns the object about its own up axis, not the world's, so a
    // tilted entity keeps its tilt axis and a second flip undoes the first.
    GetTransform().SetRotation(GetTransform().Rotation() * AngleAxis(180.0f, kUp));
}

void EntityInteractionController::SelectEvent(InteractionManager& interactionManager) {
    if (!_interactionManager) _interactionManager = interactionManager;
    _selectedEvent.Raise();
    Select();
}

void EntityInteractionController::UnselectEvent() {
    _unselectedEvent.Raise();
    Unselect();
}

void EntityInteractionController::Unselect() {
    _selectToggled = false;
    if (_myMat) _myMat->SetColor(kWhite);
}

void EntityInteractionController::GetAndCreateNewMaterial() {
    // An authored material takes precedence over the one on the renderer.
    if (!_myMat) _myMat = Ref<Renderer>(_entity->GetRenderer())->SharedMaterial();
    AssignNewMat();
}

void EntityInteractionController::AssignNewMat() {
    if (!_myMat) throw MissingObject("There is no material to copy.");
    // The copy must go to both the field and the renderer. Unselect recolours the field's
    // material, and that shows on this entity only if the renderer uses the same one.
    _myMat = _myMat->Copy();
    Ref<Renderer>(_entity->GetRenderer())->SetSharedMaterial(_myMat);
}

// The entity's bodies

void EntityInteractionController::SetListedBodiesKinematic(bool kinematic) const {
    for (const Ref<Rigidbody>& body : _entity->GetRBS()) {
        // Entries of the entity's list can be empty and are passed over.
        if (body) body->SetKinematic(kinematic);
    }
}

// A held weapon is an entity of its own inside its holder, which is how it is told from the holder's parts.
std::vector<Rigidbody*> EntityInteractionController::OwnBodies() const {
    std::vector<Rigidbody*> bodies = GetComponentsInChildren<Rigidbody>();
    std::erase_if(bodies, [this](Rigidbody* body) { return _entity != body->GetComponentInParent<SpawnableEntity>(); });
    return bodies;
}

void EntityInteractionController::SetOwnBodiesKinematic(bool kinematic) const {
    for (Rigidbody* body : OwnBodies()) body->SetKinematic(kinematic);
}

void EntityInteractionController::MakeOwnCollidersSolid() const {
    for (Collider* collider : GetComponentsInChildren<Collider>()) {
        if (_entity == collider->GetComponentInParent<SpawnableEntity>()) collider->SetTrigger(false);
    }
}

// For a rigid flip about an upright pivot at (2, 0, 0), a body at (3, 1, 0) has the offset (1, 1,
// 0), which turns into (-1, 1, 0) and puts it at (1, 1, 0).
void EntityInteractionController::FlipBodies(const std::vector<Rigidbody*>& bodies, const Transform& pivot) const {
    const Vec3 center = pivot.Position();
    const Quat halfTurn = AngleAxis(180.0f, pivot.Up());
    const float yaw = _isFlipped ? 0.0f : 180.0f;
    // Joints cannot pull kinematic bodies back together, and a ghost's are kinematic too.
    const bool isRigid = _toggleFreeze || _entity->IsGhostMode();
    for (Rigidbody* body : bodies) {
        if (isRigid) {
            body->SetPose(center + halfTurn * (body->Position() - center), halfTurn * body->Rotation());
        } else {
            // Only the z angle survives: an unflipped body at z 30 goes to (0, 180, 30), and any
            // tilt about x is dropped. Its position stays as it was.
            body->SetRotation(FromEuler({0.0f, yaw, ToEuler(body->Rotation()).z}));
        }
    }
}

// Dragging

void EntityInteractionController::StartDragEvent(const DragInfo& dragInfo) {
    // Raised before the drag is recorded, so listeners do not yet see IsDragging as true.
    _startDragEvent.Raise();
    _dragInfo = dragInfo;
    _isDragging = true;
}

void EntityInteractionController::EndDragEvent() {
    // Raised first, while the drag's data is still there for subclasses to read.
    _endDragEvent.Raise();
    _dragInfo.reset();
    _isDragging = false;
}

void EntityInteractionController::FixedUpdate() {
    if (!_draggableEnabled || !_isDragging) return;
    if (const std::optional<TwoFingers> fingers = FindTwoFingers()) {
        // The entity points from its own position toward the second finger, while the first keeps
        // hold of the grabbed point.
        if (_isRotatable) TurnToward(Heading(fingers->second - XY(GetTransform().Position())));
        if (_toggleFreeze && _toggleStretch) {
            StretchBetween(*fingers);
            // Stretching has already placed the body between the fingers, and a frozen drag on top
            // would move it a second time. A free entity goes on to be dragged while it turns.
            return;
        }
    }
    if (_toggleFreeze) {
        DragFrozen();
    } else {
        DragNormal();
    }
}

std::optional<TwoFingers> EntityInteractionController::FindTwoFingers() const {
    // SetDragging can raise the flag without any DragInfo, hence the first test. A second finger
    // matters only to an entity that can turn or is set to stretch.
    if (!_dragInfo || (!_isRotatable && !_toggleStretch)) return std::nullopt;
    return TwoFingers::Find(*_dragInfo->CurTouchManager);
}

float EntityInteractionController::DampenFactor(float speed, float elapsed) {
    // The exponential makes the result independent of the step length: at speed 10, two steps of
    // 0.02 seconds close 33 percent of the gap, just as one of 0.04 does.
    return 1.0f - std::exp(-speed * elapsed);
}

Vec3 EntityInteractionController::GrabbedPoint() const {
    // The point is stored in the body's space, so it follows the body as it turns. Callers must
    // first make sure that there is a drag with a living body, as DragOffset does.
    return _dragInfo->SelectedRigidbody->GetTransform().TransformPoint(_dragInfo->LocalHitPoint);
}

std::optional<Vec2> EntityInteractionController::DragOffset() const {
    if (!_dragInfo || !_dragInfo->SelectedRigidbody) return std::nullopt;
    return XY(_dragInfo->CurTouchManager->TouchLiveWorldPosition() - GrabbedPoint());
}

void EntityInteractionController::DragNormal() {
    const std::optional<Vec2> offset = DragOffset();
    if (!offset) return;
    Rigidbody& body = *_dragInfo->SelectedRigidbody;
    // Mass times the difference in velocity is the impulse that reaches the wanted velocity at
    // once. With mass 2, a wanted speed of 5 and a present one of 1, it is 8.
    const Vec3 impulse = WithZ(body.Mass() * (PullVelocity(*offset, *_dragInfo) - XY(body.Velocity())));
    // Halfway between the grabbed point and the centre of mass the lever is half as long, so the
    // body still swings from the finger but spins less.
    const Vec3 midpoint = WithZ(XY(GrabbedPoint() + body.WorldCenterOfMass()) / 2.0f);
    body.AddForceAtPosition(impulse, midpoint, ForceMode::Impulse);
    // The bodies up the chain get the same impulse whatever their mass, so heavier ones gain less
    // speed.
    PushJointChain(body, impulse);
}

void EntityInteractionController::MoveWithFinger(const std::vector<Rigidbody*>& bodies, bool carrying) const {
    const std::optional<Vec2> offset = DragOffset();
    if (!offset) return;

    // No wall stops a kinematic body. The rigid parts halt together; a loose one does not hold the others back.
    const Rect& area = _dragInfo->PlayArea;
    Vec2 shift = *offset;
    // First pass: each kinematic body can only tighten or correct the common shift. If the finger
    // is 3 to the right and one part has room for 1, all parts move 1.
    for (const Rigidbody* body : bodies) {
        if (body->IsKinematic()) shift = ShiftWithin(area, *body, shift);
    }
    for (Rigidbody* body : bodies) {
        // The second pass limits each body on its own, so a loose one that meets the edge falls
        // behind alone.
        const Vec3 destination = body->Position() + WithZ(ShiftWithin(area, *body, shift));
        carrying ? body->MovePosition(destination) : body->SetPosition(destination);
    }
}

void EntityInteractionController::TurnToward(float angle) {
    const Vec3 euler = GetTransform().EulerAngles();
    if (_toggleFreeze) {
        GetTransform().SetEulerAngles({euler.x, euler.y, angle});
        return;
    }
    Rigidbody* body = _entity->GetRB();
    const float elapsed = Time::Delta();
    // The elapsed time is a divisor below, so a paused clock must end the method here.
    if (body == nullptr || elapsed <= 0.0f) return;
    // Degrees stand in for radians here: that factor is what makes the turn brisk.
    const float spin = DeltaAngle(euler.z, angle) * Clamp01(kTurnRate * elapsed) / elapsed;
    // A half turn about y reverses the body's z axis, so the spin changes sign.
    body->SetAngularVelocity({0.0f, 0.0f, _isFlipped ? -spin : spin});
}

void EntityInteractionController::StretchBetween(const TwoFingers& fingers) {
    // With fingers at (0, 0) and (4, 0) the entity becomes 4 wide and is centred on (2, 0). The
    // caller has checked that a DragInfo exists.
    SetSize(glm::distance(fingers.first, fingers.second));
    if (Rigidbody* body = _entity->GetRB()) body->SetPosition(WithZ((fingers.first + fingers.second) / 2.0f));
    // The first finger now holds an end. Without this the entity would jump when the second finger lifts.
    if (const Ref<Rigidbody>& grabbed = _dragInfo->SelectedRigidbody) {
        _dragInfo->LocalHitPoint = grabbed->GetTransform().InverseTransformPoint(WithZ(fingers.first));
    }
}

void EntityInteractionController::SetSize(float size) {
    const auto& renderers = _entity->GetRenderers();
    const auto& colliders = _entity->GetColliders();
    // Only the first renderer and the first collider are resized, and both must be of the right
    // kind, so that the picture never changes without its touch area.
    auto* sprite = renderers.empty() ? nullptr : renderers.front()->As<SpriteRenderer>();
    auto* box = colliders.empty() ? nullptr : colliders.front()->As<BoxCollider>();
    if (sprite == nullptr || box == nullptr) {
        Log::Debug("Not properly setup for resizing: {}", Name());
        return;
    }
    if (size <= 0.0f) return;  // both fingers on one point would leave nothing to touch
    sprite->SetSize({size, sprite->Size().y});
    box->SetSize({size, box->Size().y, box->Size().z});
}

// The sandbox's action bar

IItemActionsPanel* EntityInteractionController::ActionsPanel() const {
    const ISandboxHud* hud = _entity->GetSandboxHud();
    return hud != nullptr ? hud->GetActionsPanelController() : nullptr;
}

ISelectionManager* EntityInteractionController::Selection() const {
    // Before Start has run the stored manager can be empty, so the entity is asked directly.
    const InteractionManager* manager =
        _interactionManager ? _interactionManager.Get() : _entity->GetInteractionManager();
    return manager != nullptr ? manager->GetSelectionManager() : nullptr;
}

bool EntityInteractionController::IsSelectedEntity() const {
    return Selection() != nullptr && _entity == Selection()->SelectedEntity();
}

void EntityInteractionController::UpdateActionsPanel() {
    // An entity without a UI controller is passed over silently, whereas a missing panel is
    // logged.
    if (_entity->GetUIController() == nullptr) return;
    IItemActionsPanel* panel = ActionsPanel();
    if (panel == nullptr) {
        Log::Warning("actionsPanelController is null");
    } else if (Selection() == nullptr || IsSelectedEntity()) {
        panel->EnableCorrectButtons(*_entity);
    }
}

void EntityInteractionController::ToggleActivateWithUI() {
    IItemActionsPanel* panel = ActionsPanel();
    // The panel acts for the selected entity, so any other entity has to toggle itself directly.
    if (panel != nullptr && IsSelectedEntity()) {
        panel->ToggleActivate();
    } else {
        ToggleActivateEvent();
    }
}

}  // namespace game
