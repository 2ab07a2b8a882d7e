#pragma once

#include "engine/ui/InputField.h"
#include "game/core/Prelude.h"

namespace game {

/// A debugging aid: sets the 3D solver's iteration counts from two text fields.
class UIDebugPhysics : public Component {
public:
    static void Describe(Fields<UIDebugPhysics>& fields);

    /// A field that holds no whole number leaves its count as it is.
    void Apply();

private:
    void OnValidate() override;

    Ref<InputField> _input1;  // position iterations
    Ref<InputField> _input2;  // velocity iterations
};

}  // namespace game
