#pragma once

#include "engine/physics3d/Rigidbody.h"

namespace engine {

/// A socket on a puppet that carries one loose body. Its own body, if it has one, is a muscle of the `Prop` group.
class PropMuscle final : public Component {
public:
    static void Describe(Fields<PropMuscle>& fields);

    Rigidbody* CurrentProp() const { return _currentProp.Get(); }
    /// Lets the old prop fall and takes the new one, if any, as it lies.
    void SetCurrentProp(Rigidbody* prop);

private:
    void Start() override { SetCurrentProp(std::exchange(_currentProp, nullptr).Get()); }

    Ref<Rigidbody> _currentProp;
};

}  // namespace engine
