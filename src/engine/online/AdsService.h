#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The manager object of the game's own ads. No interstitial shows until it has been initialised.
class AdsService : public Component {
public:
    static void Describe(Fields<AdsService>& fields);

    void Initialize() { _started = true; }
    bool IsStarted() const { return _started; }

    /// Warns when no interstitial stands at or below this object.
    void ValidateIntegration() const;

private:
    bool _started = false;
};

}  // namespace engine
