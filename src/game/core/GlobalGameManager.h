#pragma once

#include <string>
#include <utility>

#include "game/core/Prelude.h"

namespace game {

/// The little state that outlives scenes. A second copy destroys its own object.
class GlobalGameManager : public Component {
public:
    static void Describe(Fields<GlobalGameManager>& fields);

    static inline Ref<GlobalGameManager> Instance;

    /// Empty until a mode is chosen, and after going home.
    const std::string& CurrentGameMode() const { return _currentGameMode; }
    void SetCurrentMode(std::string modeName) { _currentGameMode = std::move(modeName); }

    bool HasShownGridBackground() const { return _hasShownGridBackground; }
    void ShownGridBackground() { _hasShownGridBackground = true; }

private:
    void Awake() override;

    std::string _currentGameMode;
    bool _hasShownGridBackground = false;
};

}  // namespace game
