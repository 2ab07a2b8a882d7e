/*
 * Names the mesh fields that content can set, and checks the triangle list against the vertex
 * list.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Fields.h"

namespace engine {

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Setting("sprite", &Mesh::sprite);
    fields.Setting("color", &Mesh::color);
    fields.Setting("vertices", &Mesh::vertices);
    fields.Setting("triangles", &Mesh::triangles);
}

void Mesh::Check() const {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    // An empty list passes, since 0 % 3 is 0 and all_of holds for nothing.
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
        throw ContentError("a mesh's triangles must be three indices of its vertices each");
    }
}

}  // namespace engine
