#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

class Library;

/// The description of an object or a scene, with its bases merged in.
class Template : public Asset {
public:
    Template(const Library& library, std::string name, Json description);

    /// A copy that never wakes, to read settings from.
    const GameObject& Prototype() const { return *_prototype; }

    /// A new loose object, asleep, with all settings read and validated.
    std::unique_ptr<GameObject> Build() const;

private:
    friend class Library;

    const Library& _library;
    std::string _name;
    Json _description;
    std::unique_ptr<GameObject> _prototype;
};

/// A setting that names a template whose root carries a T; `->` reads that component's settings.
template <class T = GameObject>
class TemplateOf {
public:
    TemplateOf() = default;
    explicit TemplateOf(const Template* source) : _source(source) {}

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const TemplateOf&) const = default;

    const Template& Source() const {
        if (_source == nullptr) throw MissingObject("The template is not set.");
        return *_source;
    }

    const T* operator->() const { return &Pick(const_cast<GameObject&>(Source().Prototype())); }

    static T& Pick(GameObject& object) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            return object.RequireComponent<T>();
        }
    }

private:
    const Template* _source = nullptr;
};

/// Where a new object goes. Position and rotation are world values; one left out stays the template's local one.
struct Placement {
    std::optional<Vec3> position = std::nullopt;
    std::optional<Quat> rotation = std::nullopt;
    Transform* parent = nullptr;
};

/// The new object, named after the template, has woken when this returns (under a parent that still sleeps, it waits).
GameObject& Instantiate(const Template& source, const Placement& placement = {});

template <class T>
T& Instantiate(const TemplateOf<T>& source, const Placement& placement = {}) {
    return TemplateOf<T>::Pick(Instantiate(source.Source(), placement));
}

/// Builds an object of the scene again from its content. References that lead out of it keep their targets.
GameObject& Copy(const GameObject& original, const Placement& placement = {});

}  // namespace engine
