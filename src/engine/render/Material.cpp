/*
 * Reads and writes materials as JSON by way of a plain settings struct, so both directions share
 * one list of fields.
 */
#include "engine/render/Material.h"

#include "engine/content/Fields.h"

namespace engine {
namespace {

struct MaterialSettings {
    static void Describe(Fields<MaterialSettings>& fields) {
        fields.Setting("name", &MaterialSettings::name);
        fields.Setting("color", &MaterialSettings::color);
        fields.Setting("glow", &MaterialSettings::glow, Range::Fraction());
    }

    std::string name;
    Color color = kWhite;
    float glow = 0.0f;
};

}  // namespace

void Codec<MaterialPtr>::Read(const Json& json, MaterialPtr& material, const Reader& reader) {
    // Reading replaces the pointer and leaves the old material unchanged for others that hold it.
    // Null JSON ends here, with no material.
    material = nullptr;
    if (json.IsNull()) return;
    const auto settings = ReadValue<MaterialSettings>(json, reader);
    material = std::make_shared<Material>(settings.name, settings.glow);
    material->SetColor(settings.color);
}

Json Codec<MaterialPtr>::Write(const MaterialPtr& material) {
    // The order must match the fields of the struct.
    return material ? WriteValue(MaterialSettings{material->Name(), material->GetColor(), material->Glow()}) : Json();
}

}  // namespace engine
