#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// A smooth curve through keys that never swings beyond them. Times run from 0 to 1.
class Spline {
public:
    bool IsEmpty() const { return _keys.empty(); }

    /// Keys are added in rising order of time.
    void AddKey(float time, float value) { _keys.push_back({time, value, 0.0f}); }

    /// Works out the slopes once all keys are in. A loop runs on from the last key to the first.
    void Finish(bool loop);

    /// `fallback` is the value of a spline without keys.
    float Evaluate(float time, float fallback) const { return IsEmpty() ? fallback : Interpolate(time); }

private:
    struct Key {
        float time;
        float value;
        float slope;
    };

    float Interpolate(float time) const;
    float SlopeAfter(size_t key) const;

    std::vector<Key> _keys;
    bool _loop = false;
};

}  // namespace engine
