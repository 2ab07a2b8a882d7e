#pragma once

#include "game/core/Prelude.h"

namespace game {

/// A development aid: while its object is active it stands in for a second finger. No shipped scene has one.
class SecondTouchTester : public Component {
public:
    static inline Ref<SecondTouchTester> Instance;

private:
    void Awake() override { Instance = this; }
};

}  // namespace game
