#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of layers.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Of(int layer) { return {1U << static_cast<uint32_t>(layer)}; }
    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers{~0U};

/// What a query that names no mask looks at: everything but layer 2.
inline constexpr LayerMask kDefaultQueryLayers = ~LayerMask::Of(2);

/// The layers' names, named groups of them, and which layers collide. The running game's are `Scene::Layers()`.
class Layers {
public:
    Layers();
    explicit Layers(const Json& description);

    std::optional<int> Find(std::string_view name) const;

    /// The layer or the group of that name.
    std::optional<LayerMask> FindMask(std::string_view name) const;

    /// A name or a list of names, joined; a leading "!" takes that one out again.
    LayerMask ReadMask(const Json& names) const;
    /// The layer of that name; an unknown name is a content error.
    int ReadLayer(const Json& name) const;
    const std::string& NameOf(int layer) const { return _names.at(layer); }

    LayerMask CollidingWith(int layer) const { return _matrix.at(layer); }
    bool Collide(int a, int b) const { return CollidingWith(a).Contains(b); }

private:
    struct Group {
        std::string name;
        LayerMask mask;
    };

    void Separate(LayerMask first, LayerMask second);

    std::array<std::string, kLayerCount> _names;
    std::array<LayerMask, kLayerCount> _matrix;
    std::vector<Group> _groups;
};

}  // namespace engine
