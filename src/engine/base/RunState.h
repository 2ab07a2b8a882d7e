#pragma once

#include <functional>
#include <vector>

#include "engine/base/System.h"

namespace engine {

/// Home of the values that static classes keep for a whole run, so that a new run starts afresh.
class RunState : public System<RunState> {
public:
    ~RunState() {
        for (const auto& reset : _resets) reset();
    }

    /// The run's one `State`, made on first use.
    template <class State>
    static State& Of() {
        static State* state = nullptr;
        if (state == nullptr) {
            Get()._resets.emplace_back([] {
                delete state;
                state = nullptr;
            });
            state = new State();
        }
        return *state;
    }

private:
    std::vector<std::function<void()>> _resets;
};

}  // namespace engine
