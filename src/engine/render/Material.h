#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/content/Codec.h"

namespace engine {

/// The name of a shader property. It is looked up while compiling, so a misspelt one does not build.
class ShaderProperty {
public:
    static constexpr std::array<std::string_view, 6> kNames{
        "_Color",          // multiplies the picture
        "_ColorMul",       // multiplies it again
        "_ColorAdd",       // is then added, weighted by its alpha
        "_OutlineColor",   // of the rim around the picture
        "_OutlineWidth",   // 0 for no rim, 1 for the usual one
        "_MainTexOffset",  // x and y scroll a tiled sprite, in tiles
    };

    consteval ShaderProperty(const char* name) {
        while (kNames.at(_index) != name) ++_index;
    }

    size_t Index() const { return _index; }

private:
    size_t _index = 0;
};

/// Values for shader properties. On a renderer, those that are set take the place of its material's.
class MaterialPropertyBlock {
public:
    void SetFloat(ShaderProperty property, float value) { SetVector(property, Vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetColor(ShaderProperty property, Color c) { SetVector(property, Vec4(c.r, c.g, c.b, c.a)); }
    void SetVector(ShaderProperty property, const Vec4& value) { _values[property.Index()] = value; }

    float GetFloat(ShaderProperty property, float fallback = 0.0f) const {
        return GetVector(property, Vec4(fallback)).x;
    }

    Color GetColor(ShaderProperty property, Color fallback = kClear) const {
        const auto& value = _values[property.Index()];
        return value ? Color{value->r, value->g, value->b, value->a} : fallback;
    }

    Vec4 GetVector(ShaderProperty property, const Vec4& fallback = {}) const {
        return _values[property.Index()].value_or(fallback);
    }

    /// These values, and those of `below` for the properties that are not set here.
    MaterialPropertyBlock Over(MaterialPropertyBlock below) const {
        for (size_t i = 0; i < _values.size(); ++i) {
            if (_values[i]) below._values[i] = _values[i];
        }
        return below;
    }

    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::array<std::optional<Vec4>, ShaderProperty::kNames.size()> _values;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A look that renderers can share. Its values travel with the vertices, so copies of it cost no draw call.
class Material : public MaterialPropertyBlock {
public:
    explicit Material(std::string name = {}, float glow = 0.0f) : _name(std::move(name)), _glow(glow) {}

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    /// Copies keep it; it is how a material override knows the original.
    const std::string& Name() const { return _name; }
    /// 0 covers what lies behind, 1 only adds light to it.
    float Glow() const { return _glow; }

    using MaterialPropertyBlock::GetColor;
    using MaterialPropertyBlock::SetColor;
    Color GetColor() const { return GetColor("_Color", kWhite); }
    void SetColor(Color color) { SetColor("_Color", color); }

private:
    std::string _name;
    float _glow;
};

/// {"name": ..., "color": ..., "glow": ...}, all optional.
template <>
struct Codec<MaterialPtr> {
    static void Read(const Json& json, MaterialPtr& material, const Reader& reader);
    static Json Write(const MaterialPtr& material);
};

}  // namespace engine
