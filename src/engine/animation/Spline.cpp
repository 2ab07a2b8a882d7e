/*
 * Turns keys into a smooth curve: `Finish` gives each inner key a slope from the segments on both
 * sides, and `Interpolate` runs a cubic through the segment that holds the time. Without a loop,
 * the two end keys keep slope 0.
 */
#include "engine/animation/Spline.h"

namespace engine {
namespace {

/// The harmonic mean, and level at a turning point: together they rule out overshoot.
float SlopeBetween(float before, float after) {
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

}  // namespace

void Spline::Finish(bool loop) {
    if (_keys.size() < 2) return;
    _loop = loop;
    const Key first = _keys.front();
    // Closes the loop with a copy of the first key one period later: keys at 0.2 and 0.7 gain a
    // third at 1.2.
    if (loop && _keys.back().time < first.time + 1.0f) AddKey(first.time + 1.0f, first.value);

    const size_t last = _keys.size() - 1;
    for (size_t i = 1; i < last; ++i) _keys[i].slope = SlopeBetween(SlopeAfter(i - 1), SlopeAfter(i));
    if (loop) _keys.front().slope = _keys.back().slope = SlopeBetween(SlopeAfter(last - 1), SlopeAfter(0));
}

float Spline::SlopeAfter(size_t key) const {
    return (_keys[key + 1].value - _keys[key].value) / (_keys[key + 1].time - _keys[key].time);
}

float Spline::Interpolate(float time) const {
    // Times before the first key lie in that closing segment: with a first key at 0.2, time 0.1 is
    // looked up as 1.1.
    if (_loop && time < _keys.front().time) time += 1.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const Key& from = _keys[i - 1];
        const Key& to = _keys[i];
        if (time >= to.time) continue;
        const float span = to.time - from.time;
        const float t = (time - from.time) / span;
        const float rest = 1.0f - t;
        return from.value + (to.value - from.value) * t * t * (3.0f - 2.0f * t) +
               span * t * rest * (from.slope * rest - to.slope * t);
    }
    return _keys.back().value;
}

}  // namespace engine
