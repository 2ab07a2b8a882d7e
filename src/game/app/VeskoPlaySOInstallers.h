#pragma once

#include "engine/inject/Contracts.h"
#include "game/entities/looks/EntityColorsSO.h"

namespace game {

/// Binds the palette that spawned entities are drawn with.
class VeskoPlaySOInstallers : public Installer {
public:
    static void Describe(Fields<VeskoPlaySOInstallers>& fields);
    void InstallBindings(Container& container) override;

private:
    void OnValidate() override;

    const EntityColorsSO* _entityColors = nullptr;
};

}  // namespace game
