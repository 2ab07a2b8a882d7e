/*
 * Turns the written tracks and events of a clip into splines and a list of events sorted by time.
 * `Describe` takes both as raw JSON, and `OnValidate` converts them once the loop flag, which
 * every spline needs to finish, is known. `Sample` then evaluates a bone's five splines at one
 * normalised time.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace engine {
namespace {

float ReadClipTime(const Json& json) {
    const float time = json.AsFloat();
    if (time < 0.0f || time > 1.0f) json.Fail("a time in a clip is a fraction of its length, from 0 to 1");
    return time;
}

/// One axis of a channel: a constant (a number or [x, y]) or keys ([time, value] or [time, x, y]).
Spline ReadSpline(const Json& channel, size_t axis, bool loop) {
    Spline spline;
    if (channel.IsNumber()) {
        spline.AddKey(0.0f, channel.AsFloat());
    } else if (channel.At(0).IsNumber()) {
        spline.AddKey(0.0f, channel.At(axis).AsFloat());
    } else {
        // Lies below the earliest permitted time, so a first key at 0 passes the check for rising
        // times.
        float previous = -1.0f;
        for (const Json& key : channel.Items()) {
            const float time = ReadClipTime(key.At(0));
            if (time <= previous) key.Fail("the keys must rise in time");
            // A key with one value gives it to both axes: [0.5, 2] is 2 for x and y, while [0.5,
            // 1, 2] is 1 for x and 2 for y.
            spline.AddKey(time, key.At(key.Items().size() > 2 ? 1 + axis : 1).AsFloat());
            previous = time;
        }
    }
    spline.Finish(loop);
    return spline;
}

BoneTrack ReadTrack(const std::string& bone, const Json& channels, bool loop) {
    BoneTrack track;
    track.bone = bone;
    if (!channels.IsObject()) {
        // A track that is not an object is short for its rotation channel alone.
        track.rotation = ReadSpline(channels, 0, loop);
        return track;
    }
    for (const auto& [name, channel] : channels.Members()) {
        if (name == "rotation") {
            track.rotation = ReadSpline(channel, 0, loop);
        } else if (name == "position") {
            track.x = ReadSpline(channel, 0, loop);
            track.y = ReadSpline(channel, 1, loop);
        } else if (name == "scale") {
            track.scaleX = ReadSpline(channel, 0, loop);
            track.scaleY = ReadSpline(channel, 1, loop);
        } else {
            channel.Fail("a track has a rotation, a position and a scale");
        }
    }
    return track;
}

}  // namespace

BoneOffset BoneTrack::Sample(float time) const {
    return {rotation.Evaluate(time, 0.0f),
            {x.Evaluate(time, 0.0f), y.Evaluate(time, 0.0f)},
            {scaleX.Evaluate(time, 1.0f), scaleY.Evaluate(time, 1.0f)}};
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Setting("length", &AnimationClip::_length, Range::AtLeast(kShortestLength));
    fields.Setting("loop", &AnimationClip::_loop);
    fields.Setting("tracks", &AnimationClip::_writtenTracks);
    fields.Setting("events", &AnimationClip::_writtenEvents);
}

void AnimationClip::OnValidate() {
    for (const auto& [bone, channels] : _writtenTracks.Members()) _tracks.push_back(ReadTrack(bone, channels, _loop));
    for (const auto& [name, times] : _writtenEvents.Members()) {
        // A single time may stand without an array and is treated as a list of one.
        for (const Json& time : times.IsArray() ? times.Items() : std::vector{times}) {
            const ClipEvent event{name, ReadClipTime(time)};
            // Goes behind events of the same time, so these keep the order in which they were
            // read. With events at 0.2 and 0.5, another at 0.2 lands between them.
            _events.insert(std::ranges::upper_bound(_events, event.time, {}, &ClipEvent::time), event);
        }
    }
}

}  // namespace engine
