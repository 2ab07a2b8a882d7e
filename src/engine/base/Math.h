#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <span>

namespace engine {

// Built with GLM_FORCE_CTOR_INIT: vectors start as zero and rotations as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1.0f, 0.0f, 0.0f};
inline const Vec3 kUp{0.0f, 1.0f, 0.0f};
inline const Vec3 kForward{0.0f, 0.0f, 1.0f};

/// Unlike std::clamp this is defined for low > high: below `low` gives `low`.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : std::min(value, high);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// -1, 0 or 1.
constexpr int Sign(float value) {
    return static_cast<int>(value > 0.0f) - static_cast<int>(value < 0.0f);
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Along the shorter arc; `t` is clamped to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

float MoveTowards(float value, float target, float maxStep);

/// Wraps into [0, length).
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in degrees within (-180, 180].
float DeltaAngle(float from, float to);

inline Vec2 XY(const Vec3& v) {
    return {v.x, v.y};
}

inline Vec3 WithZ(const Vec2& v, float z = 0.0f) {
    return {v.x, v.y, z};
}

template <class V>
float SqrLength(const V& v) {
    return glm::dot(v, v);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0.0f);
}

template <class V>
V ClampLength(const V& v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

template <class V>
bool IsNearZero(const V& v) {
    return SqrLength(v) < 9.9999994e-11f;
}

/// For vectors and rotations.
template <class V>
bool IsFinite(const V& v) {
    for (int i = 0; i < V::length(); ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}

/// In degrees; 0 when either vector has no length.
float Angle(const Vec3& a, const Vec3& b);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

/// The angle of a direction in the plane, in degrees from the x axis.
float Heading(const Vec2& direction);

/// Degrees, applied z, x, y.
Quat FromEuler(const Vec3& degrees);

/// Each angle lies in [0, 360).
Vec3 ToEuler(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns the z axis onto `forward`, keeping y as near to `up` as possible. The identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    /// The smallest rectangle that holds the points; empty at the origin when there are none.
    static Rect Around(std::span<const Vec2> points);

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    bool Contains(const Vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

}  // namespace engine
