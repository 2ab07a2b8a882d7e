#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Spline.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {

/// How far a bone is from its rest pose.
struct BoneOffset {
    float rotation = 0.0f;  // degrees about z, added
    Vec2 position;          // added
    Vec2 scale{1.0f};       // multiplied
};

/// One bone's movement in a clip.
struct BoneTrack {
    BoneOffset Sample(float time) const;

    std::string bone;
    Spline rotation;
    Spline x;
    Spline y;
    Spline scaleX;
    Spline scaleY;
};

struct ClipEvent {
    std::string name;
    float time = 0.0f;
};

/// Keyframed movement of named bones, with named events. Its times are normalised: 0 is the start and 1 the end.
class AnimationClip : public Asset {
public:
    /// Seconds. A shorter clip could loop so many times in one frame that raising its events would stall the game.
    static constexpr double kShortestLength = 0.01;

    static void Describe(Fields<AnimationClip>& fields);

    /// In seconds.
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<BoneTrack>& Tracks() const { return _tracks; }

    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return _events; }

private:
    void OnValidate() override;

    float _length = 1.0f;
    bool _loop = false;
    Json _writtenTracks = Json::Object();
    Json _writtenEvents = Json::Object();
    std::vector<BoneTrack> _tracks;
    std::vector<ClipEvent> _events;
};

}  // namespace engine
