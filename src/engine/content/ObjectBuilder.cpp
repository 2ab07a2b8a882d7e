/*
 * Builds a tree of game objects from a Json description in two passes. Build has Fill walk the
 * description, with Apply handling each key and calling Fill again for children, while
 * AddComponent creates components and queues their settings in _unread. The queued settings are
 * read only when the whole tree stands, so a path in one may lead to an object described later.
 * Validation of the root comes last.
 */
#include "engine/content/ObjectBuilder.h"

#include <fmt/core.h>

#include "engine/content/Description.h"
#include "engine/content/Library.h"

namespace engine {
namespace {

// Compared with the size of each axis, so a scale of -0.5 is accepted while 0.0005 is refused.
constexpr float kLeastScale = 0.001f;

}  // namespace

std::unique_ptr<GameObject> ObjectBuilder::Build(const std::string& name, const Json& description) {
    auto root = std::make_unique<GameObject>(name);
    Fill(*root, description);
    // _unread holds pointers into description and is not emptied here, so description must outlive
    // the call and a builder serves one Build.
    for (const auto& [component, schema, settings] : _unread) {
        const Reader reader(_library, &component->GetGameObject(), _original, root.get());
        // The cast to void* yields the start of the complete object, whatever class Component is a
        // base of. AddComponent has already applied "enabled", which the schema would otherwise
        // look up as a field.
        schema->Read(*settings, dynamic_cast<void*>(component), reader, "enabled");
    }
    try {
        root->Validate();
    } catch (const ContentError& error) {
        description.Fail(error.what());
    }
    return root;
}

void ObjectBuilder::Fill(GameObject& object, const Json& description) {
    object.SetDescription(&description);
    for (const auto& [key, value] : description.Members()) Apply(object, key, value);
}

void ObjectBuilder::Apply(GameObject& object, const std::string& key, const Json& value) {
    const Reader reader(_library);
    if (key == "components") {
        for (const auto& [type, settings] : value.Members()) AddComponent(object, type, settings);
    } else if (key == "children") {
        for (const auto& [name, child] : value.Members()) Fill(object.Adopt(std::make_unique<GameObject>(name)), child);
    } else if (key == "position") {
        object.GetTransform().SetLocalPosition(ReadValue<Vec3>(value, reader));
    } else if (key == "rotation") {
        object.GetTransform().SetLocalRotation(ReadValue<Quat>(value, reader));
    } else if (key == "scale") {
        // A lone 2 becomes (2, 2, 2); anything else is read by the codec over a start of (1, 1,
        // 1).
        Vec3 scale(value.IsNumber() ? value.AsFloat() : 1.0f);
        if (!value.IsNumber()) Codec<Vec3>::Read(value, scale, reader);
        // A flat object has flat colliders, which the physics cannot turn or weigh.
        if (glm::any(glm::lessThan(glm::abs(scale), Vec3(kLeastScale))))
            value.Fail("a scale must not be 0 in any direction");
        object.GetTransform().SetLocalScale(scale);
    } else if (key == "layer") {
        object.SetLayer(_library.GetLayers().ReadLayer(value));
    } else if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "tag") {
        object.SetTag(value.AsString());
    } else if (key == "name") {
        object.SetName(value.AsString());
    } else if (key != kSourcesKey) {
        value.Fail(fmt::format("an object has no \"{}\"", key));
    }
}

// A label after a colon lets one object carry two components of a class.
void ObjectBuilder::AddComponent(GameObject& object, std::string_view key, const Json& settings) {
    // For "Box:left" the class is "Box"; without a colon, find gives npos and substr keeps the
    // whole key.
    const Registry::ComponentType* type = _library.GetRegistry().FindComponent(key.substr(0, key.find(':')));
    if (type == nullptr) settings.Fail(fmt::format("unknown component \"{}\"", key));
    Component& component = type->add(object);
    if (const Json* enabled = settings.Find("enabled")) component.SetEnabled(enabled->AsBool());
    _unread.push_back({&component, type->schema, &settings});
}

}  // namespace engine
