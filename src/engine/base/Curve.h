/*
 * Holds a list of keys and finds a value by scanning them for the first one later than the given
 * time.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Straight lines between keys in rising order of time, level beyond the first and the last.
template <class Value>
class Ramp {
public:
    struct Key {
        float time;
        Value value;
    };

    Ramp() = default;
    explicit Ramp(std::vector<Key> keys) : _keys(std::move(keys)) {}
    static Ramp Constant(const Value& value) { return Ramp({{0.0f, value}, {1.0f, value}}); }

    const std::vector<Key>& Keys() const { return _keys; }

    Value Evaluate(float time) const {
        if (_keys.empty()) return Value{};
        // Negated so that a NaN time also gets the first value.
        if (!(time > _keys.front().time)) return _keys.front().value;
        for (size_t i = 1; i < _keys.size(); ++i) {
            const Key& from = _keys[i - 1];
            const Key& to = _keys[i];
            // Here `from.time <= time < to.time`, so the divisor is above zero. Keys at 0 and 4
            // give 0.25 for time 1.
            if (time < to.time) return Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
        }
        return _keys.back().value;
    }

private:
    std::vector<Key> _keys;
};

using Curve = Ramp<float>;

}  // namespace engine
