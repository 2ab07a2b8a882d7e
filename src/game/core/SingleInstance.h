#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Makes `candidate` the single instance. If another holds that place, the candidate's object is destroyed instead
/// and the answer is false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& candidate) {
    if (instance && instance != &candidate) {
        candidate.GetGameObject().SetActive(false);
        Destroy(candidate.GetGameObject());
        return false;
    }
    instance = &candidate;
    return true;
}

}  // namespace game
