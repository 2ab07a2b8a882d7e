/*
 * Makes live objects from content and puts them into the scene. Instantiate builds from a template
 * and Copy from the description kept by an existing object; both use a fresh ObjectBuilder and end
 * in Place, which adopts, positions and wakes the result.
 */
#include "engine/content/Template.h"

#include "engine/content/Library.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

GameObject& Place(std::unique_ptr<GameObject> built, const Placement& placement) {
    GameObject& parent = placement.parent != nullptr ? placement.parent->GetGameObject() : Scene::Get().Root();
    GameObject& object = parent.Adopt(std::move(built));
    // World values depend on the parent, so they are set after Adopt; they are set before Wake so
    // that waking code finds the object in place.
    if (placement.position) object.GetTransform().SetPosition(*placement.position);
    if (placement.rotation) object.GetTransform().SetRotation(*placement.rotation);
    object.Wake();
    return object;
}

}  // namespace

Template::Template(const Library& library, std::string name, Json description)
    : _library(library), _name(std::move(name)), _description(std::move(description)) {}

std::unique_ptr<GameObject> Template::Build() const {
    return ObjectBuilder(_library).Build(_name, _description);
}

GameObject& Instantiate(const Template& source, const Placement& placement) {
    return Place(source.Build(), placement);
}

GameObject& Copy(const GameObject& original, const Placement& placement) {
    if (original.Description() == nullptr) throw InvalidOperation(original.Path() + " was not made from content.");
    auto copy = ObjectBuilder(Content::Library(), &original).Build(original.Name(), *original.Description());
    // The original's present pose replaces the one in its description. A position or rotation in
    // placement is applied later, in Place, and wins.
    copy->GetTransform().SetPose(original.GetTransform().Position(), original.GetTransform().Rotation());
    return Place(std::move(copy), placement);
}

}  // namespace engine
