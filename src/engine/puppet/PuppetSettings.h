#pragma once

#include "engine/content/Fields.h"

namespace engine {

/// Optional, one to a scene: settings that hold for all its puppets.
class PuppetSettings final : public Component {
public:
    static void Describe(Fields<PuppetSettings>& fields) {
        fields.Setting("activePuppetCollisionThresholdMlp", &PuppetSettings::activePuppetCollisionThresholdMlp,
                       Range::AtLeast(0));
    }

    static inline Ref<PuppetSettings> Instance;

    /// Each active puppet raises every collision threshold by this share, so that a crowd ignores small knocks.
    float activePuppetCollisionThresholdMlp = 0.0f;

private:
    void Awake() override { Instance = this; }
};

}  // namespace engine
