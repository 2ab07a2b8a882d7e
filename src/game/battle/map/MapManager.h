#pragma once

#include <vector>

#include "game/battle/map/ObjectPlacementSO.h"
#include "game/core/Prelude.h"
#include "game/entities/CharacterBase.h"

namespace game {

/// The battlefield's two sides and the start of the fight. Team 1 stands left of the divider and team 2 right of it.
class MapManager : public Component {
public:
    static void Describe(Fields<MapManager>& fields);
    static inline Ref<MapManager> Instance;

    static constexpr int MaxAICountPerSide() { return 10; }
    bool IsLeftSideOfDivider(const Vec3& position) const { return position.x < _divider->GetTransform().Position().x; }

    /// Counts a soldier of either kind for the side that it stands on, or refuses it when that side is full.
    void AddAI(CharacterBase& soldier, const Vec3& position);
    void RemoveAI(const CharacterBase& soldier);
    /// The dead count until they vanish.
    int GetP1Count() const { return static_cast<int>(_p1AIS.size()); }
    int GetP2Count() const { return static_cast<int>(_p2AIS.size()); }

    /// Shows the fight button once both sides have a soldier.
    void CheckEnablePlay() const;
    void StartFight();
    bool HasFightStarted() const { return _fightStarted; }
    void DisableDivider() const { _divider->SetActive(false); }

    void AddObjectToScene(const ObjectPlacementSO& placement, const Vec3& placePos);

private:
    void OnValidate() override;
    void Awake() override;

    Ref<GameObject> _divider;

    std::vector<Ref<CharacterBase>> _p1AIS;
    std::vector<Ref<CharacterBase>> _p2AIS;
    std::vector<Ref<GameObject>> _p1Objects;
    std::vector<Ref<GameObject>> _p2Objects;
    bool _fightStarted = false;
};

}  // namespace game
