/*
 * Turns the references in settings into objects, assets and callable event entries, and fails at
 * the Json that holds a bad one. Object paths go through FindObject, which has Follow interpret
 * the text and, during a copy, uses Counterpart to move between the original's tree and the new
 * one. ReadCall builds on FindObject: it resolves the target, then leaves the operation to
 * ObjectCall or ComponentCall, which return a closure for the event to invoke.
 */
#include "engine/content/Reader.h"

#include <fmt/core.h>

#include "engine/content/Description.h"
#include "engine/content/Library.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// The object at or above `from` that the file in which `path` was written describes.
const GameObject& RootOfFile(const GameObject& from, const Json& path) {
    const GameObject* object = &from;
    // Objects without a description, or described by another file, are climbed past. This keeps a
    // path tied to the file it was written in, even when that template is nested inside another.
    while (object->Description() == nullptr || !IsRootOf(*object->Description(), path.Source())) {
        object = object->Find("..");
        if (object == nullptr) path.Fail("the object has left the template that this path belongs to");
    }
    return *object;
}

// Searches below root, inactive objects included, and gives null if nothing matches. The root
// itself does not count, and a second match fails because the path would be ambiguous.
const GameObject* FindUnique(const GameObject& root, std::string_view name, const Json& path) {
    const GameObject* found = nullptr;
    root.Visit(Inactive::Include, [&](const GameObject& object) {
        if (&object == &root || object.Name() != name) return;
        if (found != nullptr) path.Fail(fmt::format("more than one object is named \"{}\"", name));
        found = &object;
    });
    return found;
}

// "/Body" starts at the root of the file that holds the path, "Body" at `from`, and "#Lamp/Bulb"
// at the one object named Lamp below that root. In the last, slash is 5, so substr(1, 4) is
// "Lamp"; with no slash the name runs to the end of the text.
GameObject* Follow(const GameObject& from, const Json& path) {
    const std::string_view text = path.AsString();
    if (text.starts_with('/')) return RootOfFile(from, path).Find(text.substr(1));
    if (!text.starts_with('#')) return from.Find(text);
    const size_t slash = std::min(text.find('/'), text.size());
    const GameObject* start = FindUnique(RootOfFile(from, path), text.substr(1, slash - 1), path);
    return start != nullptr ? start->Find(text.substr(slash)) : nullptr;
}

/// The object that stands under `otherRoot` where `object` stands under `root`.
GameObject* Counterpart(const GameObject& object, const GameObject& root, const GameObject& otherRoot) {
    // The recursion climbs from object to root, then descends the other tree by the same names,
    // giving null where a name is missing. The climb stops only at root, so object must be root or
    // stand below it.
    if (&object == &root) return otherRoot.Find(".");
    const GameObject* parent = Counterpart(*object.Find(".."), root, otherRoot);
    return parent != nullptr ? parent->Find(object.Name()) : nullptr;
}

// Arguments are read here, once, so a bad value fails while content is read and not when the event
// fires. The closures ignore what the event passes.
Reader::Call ObjectCall(GameObject& target, std::string_view operation, const Json& entry, const Layers& layers) {
    if (operation == "Destroy") {
        const float delay = entry.Find("args") != nullptr ? entry.At("args").At(0).AsFloat() : 0.0f;
        return {&target, [&target, delay](const void* const* /*arguments*/) { Destroy(target, delay); }};
    }
    if (operation == "SetLayer") {
        const int layer = layers.ReadLayer(entry.At("args").At(0));
        return {&target, [&target, layer](const void* const* /*arguments*/) { target.SetLayer(layer); }};
    }
    if (operation != "SetActive") entry.At("call").Fail("an object offers only SetActive, SetLayer and Destroy");
    const bool active = entry.At("args").At(0).AsBool();
    return {&target, [&target, active](const void* const* /*arguments*/) { target.SetActive(active); }};
}

Reader::Call ComponentCall(Component& target, const Schema& schema, std::string_view name, const Json& entry,
                           const std::type_info& signature, const Reader& reader) {
    // Handled ahead of the schema, so it works on a component of any class without being declared
    // as an operation.
    if (name == "SetEnabled") {
        const bool enabled = entry.At("args").At(0).AsBool();
        return {&target, [&target, enabled](const void* const* /*arguments*/) { target.SetEnabled(enabled); }};
    }
    const Schema::Operation* operation = schema.FindOperation(name);
    if (operation == nullptr) entry.At("call").Fail(fmt::format("{} has no operation \"{}\"", schema.Name(), name));
    void* self = operation->locate(dynamic_cast<void*>(&target));
    // Fixed "args" replace the event's arguments entirely. They are bound now, so their count and
    // values are checked before the event can fire.
    if (const Json* fixed = entry.Find("args")) {
        if (fixed->Items().size() != operation->arity) fixed->Fail(fmt::format("expected {} values", operation->arity));
        return {&target,
                [self, bound = operation->bind(*fixed, reader)](const void* const* /*unused*/) { bound(self); }};
    }
    // An operation without parameters fits any event. Otherwise the two signatures must be the
    // same type, as the raw argument pointers are passed on without conversion.
    if (operation->arity != 0 && *operation->signature != signature) {
        entry.Fail("the event does not pass the arguments that the operation takes, so \"args\" is needed");
    }
    // The closure keeps a pointer into the schema's operation list, so the schema must outlive it
    // and gain no more operations.
    return {&target, [self, operation](const void* const* arguments) { operation->call(self, arguments); }};
}

}  // namespace

LayerMask Reader::ReadMask(const Json& names) const {
    return _library.GetLayers().ReadMask(names);
}

GameObject& Reader::FindObject(const Json& path) const {
    if (_self == nullptr) path.Fail("an asset cannot refer to an object");
    // While copying, the path is followed from the matching place in the original, because the new
    // tree is still loose and a path leading out of it would find nothing. A result inside the
    // original is then mapped back to the copy; one outside is kept.
    const GameObject* from = _original != nullptr ? Counterpart(*_self, *_copy, *_original) : _self;
    GameObject* found = from != nullptr ? Follow(*from, path) : nullptr;
    if (found != nullptr && _original != nullptr && found->IsWithin(*_original)) {
        found = Counterpart(*found, *_original, *_copy);
    }
    if (found == nullptr) path.Fail(fmt::format("there is no object \"{}\"", path.AsString()));
    return *found;
}

const Asset* Reader::LookUp(std::string_view folder, const Json& id) const {
    // Looked up as a plain Asset; the cast in FindAsset then turns an asset of the wrong class
    // into null, which is reported like a missing one.
    return _library.Find<Asset>(std::string(folder) + id.AsString());
}

void Reader::FailToFind(const Json& reference, const std::type_info& wanted) {
    reference.Fail(fmt::format("there is no {} at \"{}\"", TypeName(wanted), reference.AsString()));
}

const Template& Reader::FindTemplate(const Json& id, const std::type_info& wanted,
                                     bool (*fits)(const GameObject&)) const {
    const auto& found = FindAsset<Template>(id);
    // The check waits because the prototype may not exist yet. id is captured by reference, so
    // that Json must last until loading is done.
    _library.WhenLoaded([&found, &id, &wanted, fits] {
        if (!fits(found.Prototype())) FailToFind(id, wanted);
    });
    return found;
}

Reader::Call Reader::ReadCall(const Json& entry, const std::type_info& signature) const {
    for (const auto& [key, value] : entry.Members()) {
        if (key != "target" && key != "call" && key != "args") value.Fail("expected \"target\", \"call\" or \"args\"");
    }
    GameObject& target = FindObject(entry.At("target"));
    const Json& call = entry.At("call");
    const std::string_view text = call.AsString();
    // "Door.Open" splits into the class "Door" and the operation "Open".
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) call.Fail("expected \"Component.Operation\"");
    const std::string_view type = text.substr(0, dot);
    const std::string_view operation = text.substr(dot + 1);
    if (type == "GameObject") return ObjectCall(target, operation, entry, _library.GetLayers());
    for (const auto& component : target.Components()) {
        const Schema* schema = _library.GetRegistry().FindSchema(*component);
        // IsA also accepts the name of a base class, and the first component that matches takes
        // the call.
        if (schema != nullptr && schema->IsA(type)) {
            return ComponentCall(*component, *schema, operation, entry, signature, *this);
        }
    }
    call.Fail(fmt::format("\"{}\" has no {}", entry.At("target").AsString(), type));
}

}  // namespace engine
