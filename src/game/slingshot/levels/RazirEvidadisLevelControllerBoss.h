#pragma once

#include "game/slingshot/levels/RazirEvidadisLevelController.h"

namespace game {

class EventSO;
class RazirEvidadiBossHealth;
class SlingshotExploder;

/// The last level: any number of shots, to kill the boss before it reaches the slingshot. Winning it wins the mode.
class RazirEvidadisLevelControllerBoss : public RazirEvidadisLevelController {
public:
    /// Seconds of game time from the slingshot's end to the start of the lose flow.
    static constexpr float kWreckageTime = 3.5f;

    static void Describe(Fields<RazirEvidadisLevelControllerBoss>& fields);

    void Dispose() override;
    /// The camera stays on its own target.
    Character* HandleCharacterSpawn(Transform& parent) override { return LoadCharacter(parent); }
    bool CheckForWin() override { return false; }

    Task<> ExplodeSlingshot(float startDelay);

private:
    void OnValidate() override;
    void InitGame() override;
    Character* TryCreateCharacter(Transform& parent) override;
    void StartLoseFlow() override;

    void OnDeath();

    Ref<SlingshotExploder> _slingshotExploder;
    const EventSO* _razirEvidadiEventSO = nullptr;
    Ref<Transform> _cameraTarget;
    Ref<RazirEvidadiBossHealth> _bossHealth;
};

}  // namespace game
