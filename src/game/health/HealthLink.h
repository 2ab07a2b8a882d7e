#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "game/health/HealthBase.h"

namespace game {

enum class HealthFamily : uint8_t { VeskoPlayHealth, Health };

constexpr auto NamesOf(HealthFamily /*family*/) {
    return std::array{"VeskoPlayHealth", "Health"};
}

/// Makes the `Health` and the `VeskoPlayHealth` of one object a single life: what hurts or kills one does so to the
/// other. The leading health has the settings; the other takes its pools and leaves the object's fate to it.
class HealthLink : public Component {
public:
    static void Describe(Fields<HealthLink>& fields);

private:
    void OnValidate() override;
    void Awake() override;

    void Mirror(HealthBase& from, HealthBase& to);
    /// Makes a change to the other health, unless that change is itself the echo of one.
    void Pass(const std::function<void()>& change);

    HealthFamily _lead = HealthFamily::VeskoPlayHealth;
    Ref<HealthBase> _leader;
    Ref<HealthBase> _follower;
    bool _mirroring = false;
};

}  // namespace game
