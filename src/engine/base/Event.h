#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace engine {

/// Counts the listeners of all events together, which shows a leak of them.
class ListenerCount {
public:
    ListenerCount() { ++Total(); }
    ListenerCount(const ListenerCount& /*other*/) { ++Total(); }
    ListenerCount& operator=(const ListenerCount&) = default;
    ~ListenerCount() { --Total(); }

    static size_t& Total() {
        static size_t total = 0;
        return total;
    }
};

/// A list of listeners. Raising it calls a snapshot of them in order and skips those whose owner is gone.
/// An exception ends the one listener that threw it.
/// As a component's setting it is wired in content.
template <class... Args>
class Event {
public:
    /// `method` takes the event's arguments, or none. The same listener may be added more than once.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append(AsObject(owner), KeyOf(method), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    /// The callback listens for as long as its owner lives, or until `RemoveAll`.
    void Add(const Object* owner, std::function<void(Args...)> callback) { Append(owner, {}, std::move(callback)); }

    /// Removes the latest matching listener, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        if (!_listeners) return;
        const Lifeline life(AsObject(owner));
        const Key key = KeyOf(method);
        for (size_t i = _listeners->size(); i-- > 0;) {
            if ((*_listeners)[i].owner != life || (*_listeners)[i].key != key) continue;
            List& listeners = Edit();
            listeners.erase(listeners.begin() + static_cast<ptrdiff_t>(i));
            return;
        }
    }

    void RemoveAll(const Object* owner) {
        const Lifeline life(owner);
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner == life; });
    }

    void Clear() { _listeners.reset(); }

    bool HasListeners() const {
        return _listeners && std::ranges::any_of(*_listeners, [](const Listener& l) { return l.owner.IsAlive(); });
    }

    void Raise(Args... args) const {
        if (!_listeners) return;
        const std::shared_ptr<const List> snapshot = _listeners;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsAlive()) Guarded([&] { listener.callback(args...); });
        }
    }

private:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Lifeline owner;
        Key key;
        std::function<void(Args...)> callback;
        [[no_unique_address]] ListenerCount count;
    };
    using List = std::vector<Listener>;

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(sizeof(method) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    void Append(const Object* owner, const Key& key, std::function<void(Args...)> callback) {
        List& listeners = Edit();
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        listeners.push_back({Lifeline(owner), key, std::move(callback), {}});
    }

    /// The list is copied only when it is changed while being raised.
    List& Edit() {
        if (!_listeners) _listeners = std::make_shared<List>();
        if (_listeners.use_count() > 1) _listeners = std::make_shared<List>(*_listeners);
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};

}  // namespace engine
