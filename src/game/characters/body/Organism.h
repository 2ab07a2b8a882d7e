#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "game/core/Prelude.h"

namespace game {

class BodyPart;
class Health;

/// The blood and consciousness of a body made of `BodyPart`s. They decide how firmly it holds its joints, and when
/// it dies.
class Organism : public Component {
public:
    static void Describe(Fields<Organism>& fields);

    /// Sets the consciousness timer back to -`knockEffect`, unless it is lower already.
    void collapse(float knockEffect);
    bool isDead() const { return _isBrainDead || _curBlood <= 0.0f; }
    bool isConscious() const;

    float Blood() const { return _curBlood; }
    float Bleeding() const { return _bleeding; }
    float Timer() const { return _timer; }

    void KillBrain() { _isBrainDead = true; }
    void ChangeBleeding(float change) { _bleeding += change; }
    /// A limb takes with it its wounds and, of the blood that it holds when full, as much as the body has left.
    void LoseLimb(float fullBlood, float bleeding);

private:
    void OnValidate() override;
    void Awake() override;
    void Update() override;

    Ref<Health> _health;
    Curve _knockOut;  // brain control by consciousness, both 0 to 1
    std::vector<Ref<BodyPart>> _bodyParts;
    Ref<BodyPart> _head;
    bool _isBrainDead = false;
    float _maxBlood = 5000.0f;
    float _curBlood = 5000.0f;
    float _bleeding = 0.0f;  // blood per second
    float _timer = 1.0f;     // consciousness; negative while knocked out
};

}  // namespace game
