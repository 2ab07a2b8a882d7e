#pragma once

#include "engine/base/Errors.h"

namespace engine {

/// Base of the engine's systems. The frame loop owns one of each; `Get` reaches it from anywhere.
template <class Self>
class System {
public:
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static Self& Get() {
        if (!Exists()) throw InvalidOperation("The engine is not running.");
        return *static_cast<Self*>(Current());
    }

    static bool Exists() { return Current() != nullptr; }

protected:
    System() {
        if (Exists()) throw InvalidOperation("Only one engine can run at a time.");
        Current() = this;
    }

    ~System() { Current() = nullptr; }

private:
    static System*& Current() {
        static System* current = nullptr;
        return current;
    }
};

}  // namespace engine
