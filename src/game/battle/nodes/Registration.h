#pragma once

namespace game {

/// Names the nodes and the properties that the soldiers' trees are made of.
void RegisterBattleNodes();

}  // namespace game
