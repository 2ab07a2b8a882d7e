/*
 * Maps linear progress to eased progress with one formula per curve. Both ends are settled before
 * a curve is chosen, so rounding cannot move them.
 */
#include "engine/async/Ease.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

/// A fall and three ever smaller hops, each a parabola.
float Bounce(float t) {
    constexpr float kSpan = 2.75f;
    // In scaled time each hop has its lowest point, `top`, at `middle`. The second runs from 1 to
    // 2: it starts and ends at 0.25 + 0.75 = 1 and dips to 0.75, so neighbouring hops meet at 1.
    const auto hop = [t](float middle, float top) { return (t * kSpan - middle) * (t * kSpan - middle) + top; };
    if (t < 1.0f / kSpan) return hop(0.0f, 0.0f);
    if (t < 2.0f / kSpan) return hop(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f || t >= 1.0f) return Clamp01(t);
    constexpr float kOvershoot = 1.70158f;
    const float rest = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - rest * rest;
        case Ease::InOutSine:
            return (1.0f - std::cos(kPi * t)) / 2.0f;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * rest * rest * rest;
        case Ease::OutBack:
            // Goes past the target and comes back: at t = 0.5 this is 1 + 0.25 * (1.70158 -
            // 1.35079), about 1.088.
            return 1.0f + rest * rest * (kOvershoot - (kOvershoot + 1.0f) * rest);
        case Ease::OutBounce:
            return Bounce(t);
    }
    return t;
}

}  // namespace engine
