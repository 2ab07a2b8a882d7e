#include "engine/ai/Registration.h"

#include "engine/ai/nodes/Actions.h"
#include "engine/ai/nodes/Composites.h"
#include "engine/ai/nodes/Conditions.h"
#include "engine/ai/nodes/Decorators.h"
#include "engine/ai/trees/TreeFields.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterAi(Registry& registry) {
    registry.Components<BehaviourTreeOwner, GlobalBlackboard>();
    registry.Assets<BehaviourTree>();
    TreeTypes::Nodes<Sequence, Selector, Parallel, While, Optional>();
    TreeTypes::Nodes<WaitSeconds, SetBool, Invoke, CheckBool, CheckDistance>();
}

}  // namespace engine
