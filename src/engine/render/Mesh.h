#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A flat shape. Its sprite, if it has one, lies on it with the pivot at the origin and must cover it.
struct Mesh {
    static void Describe(Fields<Mesh>& fields);

    /// Throws `ContentError` when the triangles do not fit the vertices.
    void Check() const;

    const Sprite* sprite = nullptr;
    Color color = kWhite;
    std::vector<Vec2> vertices;  // none for the sprite's whole rectangle
    std::vector<int> triangles;  // three indices each; none for a fan from the first vertex
};

}  // namespace engine
