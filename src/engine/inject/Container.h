#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/Object.h"
#include "engine/inject/Contracts.h"

namespace engine {

/// Knows which single instance answers each contract, for the whole run or for one scene.
///
///     container.Bind<ISpawner>().ToObject(_spawner).AtOnce();
///     container.Bind<InputManager>().ToNew<InputManager, TouchManager>().AtOnce().Released();
class Container {
    struct Binding;

public:
    template <class Contract>
    class Binder;

    /// What this container cannot answer is asked of `parent`.
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    template <class Contract>
    Binder<Contract> Bind() {
        return Binder<Contract>(Add(typeid(Contract)));
    }

    /// Makes the instance on first request. Throws `InvalidOperation` for an unbound contract or a circle of needs.
    /// Assets are resolved as `const`.
    template <class Contract>
    Contract& Resolve() {
        return *static_cast<Contract*>(Resolve(typeid(Contract)));
    }

    /// Runs the installers at and below `root`, makes what is wanted at once, then injects the other components.
    void Install(GameObject& root);

    /// Calls `Dispose` on the released services, the latest made first.
    void Release();

private:
    struct Instance {
        void* pointer = nullptr;
        std::shared_ptr<void> owned;
        Ref<IDisposable> disposable;
        Injectable* injectable = nullptr;
    };

    struct Binding {
        const std::type_info* contract = nullptr;
        std::function<Instance(Container&)> make;
        Instance instance;
        bool atOnce = false;
        bool released = false;
        bool making = false;
    };

    template <class Contract, class T>
    static Instance Wrap(T& object, std::shared_ptr<void> owned = nullptr) {
        Instance instance{const_cast<std::remove_const_t<Contract>*>(static_cast<const Contract*>(&object)),
                          std::move(owned), nullptr, nullptr};
        if constexpr (std::is_polymorphic_v<T> && !std::is_const_v<T>) {
            instance.disposable = dynamic_cast<IDisposable*>(&object);
            instance.injectable = dynamic_cast<Injectable*>(&object);
        }
        return instance;
    }

    Binding& Add(const std::type_info& contract);
    void* Resolve(const std::type_info& contract);
    void* Make(Binding& binding);
    void InjectOnce(Injectable& target);

    Container* _parent;
    std::deque<Binding> _bindings;
    std::vector<Binding*> _made;
};

template <class Contract>
class Container::Binder {
public:
    explicit Binder(Binding& binding) : _binding(binding) {}

    /// A new T, constructed with the resolved `Needs` and then `extras`.
    template <class T = Contract, class... Needs, class... Extras>
    Binder ToNew(Extras... extras) {
        _binding.make = [extras...]([[maybe_unused]] Container& container) {
            const std::shared_ptr<T> made(new T{container.Resolve<Needs>()..., extras...});  // braces fix the order
            return Wrap<Contract>(*made, made);
        };
        return *this;
    }

    /// A component of the scene; it is injected when it is first resolved.
    template <class T>
    Binder ToObject(const Ref<T>& object) {
        _binding.make = [object](Container& /*container*/) { return Wrap<Contract>(*object); };
        return *this;
    }

    Binder ToAsset(const Contract* asset) {
        _binding.make = [asset](Container& /*container*/) {
            if (asset == nullptr) throw MissingObject("No asset is set for " + TypeName(typeid(Contract)) + ".");
            return Wrap<Contract>(*asset);
        };
        return *this;
    }

    /// Made at the end of the installation, in bind order, instead of on first request.
    Binder AtOnce() {
        _binding.atOnce = true;
        return *this;
    }

    /// The instance, an `Object` and an `IDisposable`, is disposed when the container is torn down.
    Binder Released() {
        _binding.released = true;
        return *this;
    }

private:
    Binding& _binding;
};

}  // namespace engine
