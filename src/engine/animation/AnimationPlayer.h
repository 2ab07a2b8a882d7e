#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays and cross-fades clips on a rig. Its bones are the objects below `root` when it wakes, and their pose then is
/// the rest pose. Every frame, also at speed 0, it writes the whole pose, so whatever else moves a bone does so later
/// in the frame. A bone that is given another parent is let go.
class AnimationPlayer : public Component {
public:
    static void Describe(Fields<AnimationPlayer>& fields);

    /// Fades to the clip and returns its state, or does nothing and returns null when there is no clip.
    /// A looping clip that is still playing carries on; any other starts from its beginning.
    AnimationState* Play(const ClipTransition& transition);
    AnimationState* Play(const AnimationClip* clip, float fade = 0.0f) { return Play(ClipTransition{clip, fade}); }

    /// As `Play`, but a looping clip starts anew too.
    AnimationState* PlayFromStart(const ClipTransition& transition);

    /// The state played last, or null.
    AnimationState* CurrentState() const { return _current; }

    /// Scales clips and fades alike; 0 holds the pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    friend class Animation;

    struct Bone {
        std::string name;
        Ref<Transform> transform;
        Ref<Transform> parent;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        BoneOffset offset;
    };

    void OnValidate() override;
    void Awake() override;
    void Start() override;

    void BindBones();
    AnimationState& StateOf(const AnimationClip& clip);
    void Animate(float seconds);
    void Fade(float amount);
    void Blend(const AnimationState& state);
    static void WritePose(const Bone& bone);

    Ref<GameObject> _root;  // its own object unless set
    ClipTransition _playAtStart;
    NamedEvents _events;
    float _speed = 1.0f;

    std::vector<Bone> _bones;
    std::vector<std::unique_ptr<AnimationState>> _states;
    AnimationState* _current = nullptr;
    float _fadeSeconds = 0.0f;
    bool _bound = false;
};

}  // namespace engine
