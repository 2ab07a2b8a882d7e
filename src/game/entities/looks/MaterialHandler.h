#pragma once

#include "engine/base/Gradient.h"
#include "engine/render/Renderer.h"
#include "game/core/Prelude.h"

namespace game {

/// Gives a renderer a material of its own, and cycles that material's colour while the entity is selected.
class MaterialHandler : public Component {
public:
    static void Describe(Fields<MaterialHandler>& fields);

    void Select() { _selected = true; }
    void UnSelect();

protected:
    virtual void AssignNewMat();

    MaterialPtr _myMat;  // never null once validated
    Ref<Renderer> _renderer;

private:
    void OnValidate() override;
    void Start() override { AssignNewMat(); }
    void Update() override;

    Gradient _grOutlineAnimation;
    Color _outlineColor;
    float _grOutlineAnimationTime = 1.0f;  // seconds of game time in one cycle
    bool _selected = false;
};

}  // namespace game
