/*
 * Poses a rig from clips that are cross-faded by weight. The player records the objects below the
 * root with their rest pose, then registers with `Animation`, which drives `Animate` every frame.
 * `Play` finds or makes the state of a clip and makes it current. `Animate` shifts the weights,
 * advances the playing states, sums their samples into one offset per bone, writes the poses and
 * then raises events. Tracks are matched to bones by name once per state and kept as indices, so
 * the bone list must not change after binding.
 */
#include "engine/animation/AnimationPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace engine {

void AnimationPlayer::Describe(Fields<AnimationPlayer>& fields) {
    using PlayTransition = AnimationState* (AnimationPlayer::*)(const ClipTransition&);
    fields.Setting("root", &AnimationPlayer::_root);
    fields.Setting("playAtStart", &AnimationPlayer::_playAtStart);
    fields.Setting("events", &AnimationPlayer::_events);
    fields.Setting("speed", &AnimationPlayer::_speed, Range{-ClipTransition::kFastest, ClipTransition::kFastest});
    fields.State("clip", [](const AnimationPlayer& self) { return self._current ? &self._current->Clip() : nullptr; });
    fields.Operation("Play", static_cast<PlayTransition>(&AnimationPlayer::Play));
    fields.Operation("SetSpeed", &AnimationPlayer::SetSpeed);
}

// Only the clip played at start is known now; any other is warned of when it is first played.
void AnimationPlayer::OnValidate() {
    if (!_playAtStart) return;
    const GameObject& root = _root ? *_root : GetGameObject();
    for (const BoneTrack& track : _playAtStart.clip->Tracks()) {
        bool found = false;
        root.Visit(Inactive::Include, [&](const GameObject& object) {
            // The root is not a bone, so a track that bears its name does not count as found.
            found = found || (&object != &root && object.Name() == track.bone);
        });
        if (!found) {
            throw ContentError(fmt::format("there is no bone \"{}\" for {}", track.bone, _playAtStart.clip->Id()));
        }
    }
}

void AnimationPlayer::Awake() {
    BindBones();
    Animation::Get().Add(*this);
}

void AnimationPlayer::Start() {
    // A clip that was played before `Start` takes precedence over the one set in content.
    if (_current == nullptr) Play(_playAtStart);
}

void AnimationPlayer::BindBones() {
    // `Play` can come before `Awake`, so both paths bind. Only the first call records bones;
    // another would add them twice and take an animated pose for the rest pose.
    if (std::exchange(_bound, true)) return;
    const GameObject& root = _root ? *_root : GetGameObject();
    root.Visit(Inactive::Include, [&](GameObject& object) {
        if (&object == &root) return;
        Transform& bone = object.GetTransform();
        _bones.push_back(
            {object.Name(), bone, bone.Parent(), bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale(), {}});
    });
}

AnimationState& AnimationPlayer::StateOf(const AnimationClip& clip) {
    for (const auto& state : _states) {
        if (&state->Clip() == &clip) return *state;
    }
    BindBones();
    // Held by pointer, so that `_current` and the states handed to callers stay valid when the
    // list grows.
    AnimationState& state = *_states.emplace_back(std::make_unique<AnimationState>(clip));
    for (const BoneTrack& track : clip.Tracks()) {
        // Where several bones share a name, the first one visited gets the track.
        const auto bone = std::ranges::find(_bones, track.bone, &Bone::name);
        if (bone == _bones.end()) Log::Warning("{} has no bone {} for {}.", Name(), track.bone, clip.Id());
        state._boneOfTrack.push_back(bone != _bones.end() ? static_cast<int>(bone - _bones.begin()) : -1);
    }
    return state;
}

AnimationState* AnimationPlayer::Play(const ClipTransition& transition) {
    if (!transition) return nullptr;
    AnimationState& state = StateOf(*transition.clip);
    // Asked before the state becomes current, because `IsPlaying` holds from then on. A looping
    // clip that is still fading out picks up where it is.
    if (!state.IsPlaying() || !transition.clip->IsLooping()) state.Restart();
    state.SetSpeed(transition.speed);

    const bool isFirst = _current == nullptr;
    // The old state keeps its weight and goes on moving while it fades out, but loses its
    // listeners now.
    if (!isFirst && _current != &state) _current->GiveWay();
    _current = &state;
    state._isCurrent = true;
    _fadeSeconds = transition.fade;
    // The first clip has nothing to fade from, and a fade of 0 must reach full weight here, since
    // `Animate` divides by it at any lower weight.
    if (isFirst || _fadeSeconds <= 0.0f) Fade(1.0f);
    return &state;
}

AnimationState* AnimationPlayer::PlayFromStart(const ClipTransition& transition) {
    AnimationState* state = Play(transition);
    if (state != nullptr) state->Restart();
    return state;
}

void AnimationPlayer::Animate(float seconds) {
    seconds *= _speed;
    // Fades follow the player's speed, backwards too: at speed 0.5, a frame of 0.02 s moves a fade
    // of 0.2 s on by 0.05.
    if (_current != nullptr && _current->_weight < 1.0f) Fade(std::abs(seconds) / _fadeSeconds);

    for (Bone& bone : _bones) bone.offset = {};
    for (const auto& state : _states) {
        if (!state->IsPlaying()) continue;
        state->Advance(seconds);
        Blend(*state);
    }
    for (const Bone& bone : _bones) WritePose(bone);

    // Comes last, so listeners find the finished pose. They may also call `Play`, which can add a
    // state and would upset the loop over `_states`.
    if (_current != nullptr) _current->RaisePassedEvents(_events);
}

// The other states shrink in proportion, so the weights always add up to 1.
void AnimationPlayer::Fade(float amount) {
    const float before = _current->_weight;
    const float after = std::min(before + amount, 1.0f);
    // Going from 0.25 to 0.5, the others shrink by 0.5 / 0.75 and their sum falls from 0.75 to
    // 0.5. At full weight the factor is 0, which also avoids dividing by 0 when the weight was 1
    // already.
    const float shrink = after < 1.0f ? (1.0f - after) / (1.0f - before) : 0.0f;
    for (const auto& state : _states) state->_weight *= shrink;
    // Set after the loop, which has shrunk this state along with the others.
    _current->_weight = after;
}

void AnimationPlayer::Blend(const AnimationState& state) {
    const std::vector<BoneTrack>& tracks = state.Clip().Tracks();
    const float time = state.SampleTime();
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (state._boneOfTrack[i] < 0) continue;
        const BoneOffset sample = tracks[i].Sample(time);
        BoneOffset& offset = _bones[state._boneOfTrack[i]].offset;
        offset.rotation += sample.rotation * state._weight;
        offset.position += sample.position * state._weight;
        // Scale is blended as its distance from 1, the neutral value: a sample of 3 at weight 0.5
        // adds 1 to the initial 1 and gives 2.
        offset.scale += (sample.scale - 1.0f) * state._weight;
    }
}

// A write makes everything below the bone stale, so what is already right is left alone.
void AnimationPlayer::WritePose(const Bone& bone) {
    Transform* transform = bone.transform.Get();
    if (transform == nullptr || bone.parent != transform->Parent()) return;

    const Vec3 position = bone.restPosition + WithZ(bone.offset.position);
    const Quat rotation = bone.offset.rotation != 0.0f ? bone.restRotation * AngleAxis(bone.offset.rotation, kForward)
                                                       : bone.restRotation;
    const Vec3 scale = bone.restScale * WithZ(bone.offset.scale, 1.0f);
    if (position != transform->LocalPosition() || rotation != transform->LocalRotation()) {
        transform->SetLocalPose(position, rotation);
    }
    if (scale != transform->LocalScale()) transform->SetLocalScale(scale);
}

}  // namespace engine
