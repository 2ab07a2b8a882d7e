#pragma once

#include "engine/async/Tween.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes its object spring to full size whenever it appears, also while the game is paused.
class PopIn : public Component {
public:
    static void Describe(Fields<PopIn>& fields);

private:
    void OnEnable() override;

    float _fromScale = 0.8f;
    float _duration = 0.22f;  // seconds of real time
    Tween _tween;
};

}  // namespace engine
