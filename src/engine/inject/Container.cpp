/*
 * Creates the instances bound to contracts on first request and injects them into objects. Resolve
 * searches this container and then its parents, and Make creates an instance once and records it
 * in _made. Install runs the installers, makes the bindings marked atOnce and injects the
 * components found under the root. Release and the destructor both walk _made backwards.
 */
#include "engine/inject/Container.h"

#include "engine/base/Log.h"

namespace engine {

Container::~Container() {
    // What a binding resolved inside its make function was recorded before it, so going backwards
    // clears the dependent first.
    for (; !_made.empty(); _made.pop_back()) _made.back()->instance = {};
}

Container::Binding& Container::Add(const std::type_info& contract) {
    for (const Binding& binding : _bindings) {
        if (*binding.contract == contract) throw InvalidOperation(TypeName(contract) + " is bound twice.");
    }
    Binding& binding = _bindings.emplace_back();
    binding.contract = &contract;
    return binding;
}

void* Container::Resolve(const std::type_info& contract) {
    for (Binding& binding : _bindings) {
        if (*binding.contract == contract) return Make(binding);
    }
    if (_parent == nullptr) throw InvalidOperation("Nothing is bound to " + TypeName(contract) + ".");
    return _parent->Resolve(contract);
}

void* Container::Make(Binding& binding) {
    if (binding.instance.pointer != nullptr) return binding.instance.pointer;
    // Reaching this again with no instance yet means that make asked for its own contract,
    // directly or through others.
    if (std::exchange(binding.making, true)) throw InvalidOperation(TypeName(*binding.contract) + " needs itself.");
    binding.instance = binding.make(*this);
    _made.push_back(&binding);
    // Injection follows once the pointer is stored, so two instances may ask for each other in
    // Inject without a cycle.
    if (binding.instance.injectable != nullptr) InjectOnce(*binding.instance.injectable);
    return binding.instance.pointer;
}

void Container::InjectOnce(Injectable& target) {
    // The mark is set before the call, so a request that leads back to target does not inject it
    // twice.
    if (!std::exchange(target._injected, true)) target.Inject(*this);
}

void Container::Install(GameObject& root) {
    const std::vector<Injectable*> injectables = root.GetComponentsInChildren<Injectable>(Inactive::Include);
    // Installers go first because the injection below can only resolve what is already bound.
    for (Installer* installer : root.GetComponentsInChildren<Installer>()) installer->InstallBindings(*this);
    for (Binding& binding : _bindings) {
        if (binding.atOnce) Make(binding);
    }
    for (Injectable* injectable : injectables) InjectOnce(*injectable);
}

void Container::Release() {
    // An index stays valid if a Dispose makes another binding and _made grows. Clearing the flag
    // before the call keeps a second Release from disposing again.
    for (size_t i = _made.size(); i-- > 0;) {
        Binding& binding = *_made[i];
        if (std::exchange(binding.released, false)) Guarded([&] { binding.instance.disposable->Dispose(); });
    }
}

}  // namespace engine
