#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/scene/Component.h"

namespace engine {

/// Drives the actions of an action asset from the fingers. The actions exist before it wakes.
class PlayerInput : public Component {
public:
    static void Describe(Fields<PlayerInput>& fields);

    /// Throws `InvalidOperation` for a name that the asset lacks.
    InputAction& FindAction(std::string_view name) const;
    /// Also before the component is checked.
    bool HasAction(std::string_view name) const;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFingerChanged(const FingerEvent& event, int slot);
    void OnTimePassed(double time);

    const InputActionAsset* _actions = nullptr;
    std::vector<std::unique_ptr<InputAction>> _live;  // in the asset's order
};

}  // namespace engine
