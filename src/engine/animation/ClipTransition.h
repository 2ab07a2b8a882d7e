#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class Reader;
template <class V>
struct Codec;

/// A clip and how to start it. Content writes the clip's id alone, or {"clip", "fade", "speed"}.
struct ClipTransition {
    /// Times normal speed, forwards or backwards. With the player's own limit it bounds how often a clip loops in a
    /// frame.
    static constexpr float kFastest = 10.0f;

    static void Describe(Fields<ClipTransition>& fields);
    explicit operator bool() const { return clip != nullptr; }

    const AnimationClip* clip = nullptr;
    float fade = 0.2f;  // seconds
    float speed = 1.0f;
};

template <>
struct Codec<ClipTransition> {
    static void Read(const Json& json, ClipTransition& transition, const Reader& reader);
    static Json Write(const ClipTransition& transition);
};

}  // namespace engine
