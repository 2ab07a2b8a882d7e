#pragma once

#include "engine/ai/trees/Blackboard.h"
#include "engine/content/Library.h"
#include "engine/scene/Component.h"

namespace engine {

/// The variables that all trees of a scene share. In a scene without one, they read as empty and ignore writes.
class GlobalBlackboard : public Component {
public:
    static void Describe(Fields<GlobalBlackboard>& fields);
    static inline Ref<GlobalBlackboard> Instance;

    template <class T>
    T& Variable(std::string_view name) {
        return _blackboard.Variable<T>(name, Reader(Content::Library(), &GetGameObject()));
    }

private:
    void OnValidate() override { _blackboard.Declare(_variables); }
    void Awake() override { Instance = this; }

    Json _variables = Json::Object();
    Blackboard _blackboard;
};

}  // namespace engine
