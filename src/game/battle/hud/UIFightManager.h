#pragma once

#include "engine/inject/Container.h"
#include "engine/inject/Contracts.h"
#include "engine/ui/Text.h"
#include "game/core/GameModeUIController.h"
#include "game/core/Prelude.h"

namespace game {

/// The battle's HUD: each side's count, the fight button, the hint about dragging and the reset button.
class UIFightManager : public GameModeUIController, public Injectable {
public:
    static void Describe(Fields<UIFightManager>& fields);
    static inline Ref<UIFightManager> Instance;

    void Inject(Container& container) override;

    void UpdatePlayerCount() const;
    void EnableFightButton() const { _startButton->SetActive(true); }
    /// The second set of weapons that is chosen shows the fight button.
    void AddWeaponsSet();

    template <class Owner, class Method>
    void RegisterFightListener(Owner* owner, Method method) {
        _fightStartEvent.Add(owner, method);
    }

    template <class Owner, class Method>
    void RemoveFightListener(Owner* owner, Method method) {
        _fightStartEvent.Remove(owner, method);
    }

    void StartFight() const;
    void DisableDragText() const { _chaosText->SetActive(false); }
    /// The only way in which a battle ends.
    void ReloadScene() const { Scene::Reload(); }

private:
    void OnValidate() override;
    void Awake() override;
    void Start() override { UpdatePlayerCount(); }

    Ref<GameObject> _startButton;
    Ref<GameObject> _chaosText;  // shown from the start of the fight until the scene's first drag
    Ref<Text> _p1CountText;
    Ref<Text> _p2CountText;
    Event<> _fightStartEvent;
    int _weaponsSet = 0;
};

}  // namespace game
