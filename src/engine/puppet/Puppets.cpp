/*
 * Takes the registered puppets through the phases of a frame, one phase at a time for all.
 * References to destroyed puppets are dropped only before physics.
 */
#include "engine/puppet/Puppets.h"

#include "engine/base/Log.h"
#include "engine/puppet/Puppet.h"

namespace engine {

void Puppets::Add(Puppet& puppet) {
    _puppets.emplace_back(puppet);
}

void Puppets::BeforePhysics() {
    std::erase_if(_puppets, [](const Ref<Puppet>& puppet) { return !puppet; });
    _activeCount =
        static_cast<int>(std::ranges::count_if(_puppets, [](const auto& puppet) { return puppet->IsActive(); }));
    Run(&Puppet::BeforePhysics);
}

void Puppets::AfterPhysics() {
    Run(&Puppet::AfterPhysics);
}

void Puppets::BeforeAnimation() {
    Run(&Puppet::RestoreTarget);
}

void Puppets::AfterAnimation() {
    Run(&Puppet::AfterAnimation);
}

void Puppets::Run(void (Puppet::*phase)()) {
    // The count is fixed at the start and access is by index, so a puppet added during a phase may
    // grow the list and waits for the next phase.
    for (size_t i = 0, count = _puppets.size(); i < count; ++i) {
        Puppet* puppet = _puppets[i].Get();
        if (puppet != nullptr && puppet->IsActiveAndEnabled()) Guarded([&] { (puppet->*phase)(); });
    }
}

}  // namespace engine
