#include "game/weapons/interaction/EquipRenderQueue.h"

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"

namespace game {

void EquipRenderQueue::Describe(Fields<EquipRenderQueue>& fields) {
    fields.Setting("entity", &EquipRenderQueue::_entity);
    fields.Operation("ChangeRenderQueueToEquipped", &EquipRenderQueue::ChangeRenderQueueToEquipped);
    fields.Operation("ChangeRenderQueueToDefault", &EquipRenderQueue::ChangeRenderQueueToDefault);
}

void EquipRenderQueue::ChangeRenderQueueToDefault() {
    _entity->GetRenderer()->SetSortingPriority(_originalRenderQueue);
}

void EquipRenderQueue::OnValidate() {
    if (!_entity) throw ContentError("EquipRenderQueue needs its entity");
}

// Not at the start: a weapon that is tapped onto a character is equipped before that.
void EquipRenderQueue::Awake() {
    _originalRenderQueue = _entity->GetRenderer()->SortingPriority();
}

}  // namespace game
