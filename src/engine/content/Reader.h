#pragma once

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/base/Json.h"
#include "engine/content/Template.h"
#include "engine/scene/Layers.h"

namespace engine {

class Library;

/// What a setting's references are resolved against: the content, and the object that the setting belongs to.
class Reader {
public:
    /// One entry of an event list.
    struct Call {
        const Object* target;
        std::function<void(const void* const* arguments)> invoke;
    };

    /// `self` is null for an asset. While `original` is being copied, `copy` is the root of the copy.
    explicit Reader(const Library& library, GameObject* self = nullptr, const GameObject* original = nullptr,
                    GameObject* copy = nullptr)
        : _library(library), _self(self), _original(original), _copy(copy) {}

    const Library& GetLibrary() const { return _library; }
    LayerMask ReadMask(const Json& names) const;
    GameObject& FindObject(const Json& path) const;

    template <class T>
    const T& FindAsset(const Json& id) const {
        const auto* asset = dynamic_cast<const T*>(LookUp(T::kFolder, id));
        if (asset == nullptr) FailToFind(id, typeid(T));
        return *asset;
    }

    /// Once its prototype exists, the template must satisfy `fits`.
    const Template& FindTemplate(const Json& id, const std::type_info& wanted, bool (*fits)(const GameObject&)) const;

    /// `signature` describes the arguments that the event passes on.
    Call ReadCall(const Json& entry, const std::type_info& signature) const;

    [[noreturn]] static void FailToFind(const Json& reference, const std::type_info& wanted);

private:
    const Asset* LookUp(std::string_view folder, const Json& id) const;

    const Library& _library;
    GameObject* _self;
    const GameObject* _original;
    GameObject* _copy;
};

}  // namespace engine
