/*
 * Implements the rotation, angle and rectangle helpers declared in the math header as free
 * functions without shared state. Angles enter and leave in degrees and become radians only around
 * the trigonometric calls. Inputs that have no sensible answer, such as a zero axis or parallel
 * directions, are caught before a normalize or division could spread NaN into a transform.
 */
#include "engine/base/Math.h"

namespace engine {
namespace {

Vec3 AnyPerpendicular(const Vec3& direction) {
    // Expects a unit vector. A nearly vertical one switches to `kForward`, because its cross
    // product with `kUp` would be close to zero and could not be normalized.
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
    const float share = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // sign of `to` and the blend takes the shorter way.
    return glm::normalize(from * (1.0f - share) + to * (glm::dot(from, to) < 0.0f ? -share : share));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float value, float target, float maxStep) {
    return std::abs(target - value) <= maxStep ? target : value + (target > value ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
    // Rounding down also handles negatives: for -30 and 360 the floor is -1, which gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`; that becomes 0 to keep the
    // upper end excluded, and so does NaN.
    return wrapped > 0.0f && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Angle(const Vec3& a, const Vec3& b) {
    // Rounding can push the cosine just past 1, where `acos` gives NaN, hence the clamp below.
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -Angle(from, to) : Angle(from, to);
}

float Heading(const Vec2& direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return IsNearZero(axis) ? Quat() : glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * kDegToRad;
    const Quat roll = glm::angleAxis(radians.z, kForward);
    if (degrees.x == 0.0f && degrees.y == 0.0f) return roll;
    // The rightmost factor acts first, so the order is z, x, y; `ToEuler` relies on it.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * roll;
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns are the turned axes. The turned z axis has the negated sine of the pitch as its
    // y.
    const float sinPitch = Clamp(-axes[2].y, -1.0f, 1.0f);
    Vec3 radians(std::asin(sinPitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    if (std::abs(sinPitch) > 0.99999f) {  // looking straight up or down, yaw and roll are the same turn
        radians.y = std::atan2(-axes[0].z, axes[0].x);
        radians.z = 0.0f;
    }
    const Vec3 degrees = radians * kRadToDeg;
    return {Repeat(degrees.x, 360.0f), Repeat(degrees.y, 360.0f), Repeat(degrees.z, 360.0f)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (IsNearZero(forward)) return {};
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // `up` parallel to `forward` leaves no side direction, so one is chosen.
    const Vec3 x = IsNearZero(side) ? AnyPerpendicular(z) : glm::normalize(side);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite vectors have no unique axis and would make the quaternion below almost zero.
    if (cosine < -0.999999f) return AngleAxis(180.0f, AnyPerpendicular(a));
    // Normalizing halves the angle: at 90 degrees, 1 and a unit axis become 0.707 each, a quarter
    // turn.
    return glm::normalize(Quat(1.0f + cosine, glm::cross(a, b)));
}

Rect Rect::Around(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return FromMinMax(low, high);
}

}  // namespace engine
