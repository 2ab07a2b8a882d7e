#pragma once

#include "engine/ui/RectTransform.h"
#include "game/core/Prelude.h"

namespace game {

/// Keeps its rectangle as tall as another one, but no taller than its parent's.
class StretchVerticallyToFit : public Component {
public:
    static void Describe(Fields<StretchVerticallyToFit>& fields);

private:
    void OnValidate() override;
    void Awake() override { _myRect = &RequireComponent<RectTransform>(); }
    void Update() override;

    Ref<RectTransform> _rectToFit;
    Ref<RectTransform> _myRect;
    float _yPadding = 1.0f;
};

}  // namespace game
