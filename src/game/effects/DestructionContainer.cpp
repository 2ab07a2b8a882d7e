/*
 * Keeps the container in per-run state and creates it on first use, so callers of Container need
 * no setup. SetContainer can put another transform in its place without destroying the old one.
 */
#include "game/effects/DestructionContainer.h"

#include "engine/base/RunState.h"

namespace game {
namespace {

struct DestructionContainerState {
    Ref<Transform> container;
};

// Returns a reference, so that SetContainer can assign through it.
Ref<Transform>& StoredContainer() {
    return RunState::Of<DestructionContainerState>().container;
}

}  // namespace

Transform& DestructionContainer::Container() {
    if (!StoredContainer()) SetContainer(CreateContainer());
    return *StoredContainer();
}

void DestructionContainer::SetContainer(Ref<Transform> container) {
    StoredContainer() = std::move(container);
}

void DestructionContainer::DisposeContainer() {
    if (!StoredContainer()) return;
    GameObject& object = StoredContainer()->GetGameObject();
    Log::Debug("trying to destroy{}", object.Name());
    Destroy(object);
    // With the reference cleared, the next Container call makes a new object instead of handing
    // out the destroyed one.
    SetContainer(nullptr);
}

Transform& DestructionContainer::CreateContainer() {
    return Scene::Create("DestructionContainer").GetTransform();
}

}  // namespace game
