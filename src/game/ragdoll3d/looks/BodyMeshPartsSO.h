#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/content/Asset.h"
#include "engine/render/Mesh.h"
#include "game/core/Prelude.h"

namespace game {

enum class BodyMeshPart : uint8_t {
    ArmL,
    ForearmL,
    ThighL,
    ShinL,
    FootL,
    ArmR,
    ForearmR,
    ThighR,
    ShinR,
    FootR,
    Body,
    Head
};

constexpr auto NamesOf(BodyMeshPart /*part*/) {
    return std::array{"ArmL",     "ForearmL", "ThighL", "ShinL", "FootL", "ArmR",
                      "ForearmR", "ThighR",   "ShinR",  "FootR", "Body",  "Head"};
}

/// A set of meshes for the twelve parts of a body.
class BodyMeshPartsSO : public Asset {
public:
    static void Describe(Fields<BodyMeshPartsSO>& fields);

    /// An empty mesh for a part that the set leaves out.
    Mesh MeshOf(BodyMeshPart part) const;

private:
    void OnValidate() override;

    std::map<BodyMeshPart, Mesh> _meshes;
};

}  // namespace game
