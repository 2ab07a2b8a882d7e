/*
 * Makes the behaviour tree component, asset and node classes known to the engine. The node classes
 * go to TreeTypes, where BehaviourTreeOwner looks up the class name that a tree gives for each
 * node.
 */
#include "engine/ai/Registration.h"

#include "engine/ai/nodes/CheckBool.h"
#include "engine/ai/nodes/CheckDistance.h"
#include "engine/ai/nodes/Invoke.h"
#include "engine/ai/nodes/Optional.h"
#include "engine/ai/nodes/Parallel.h"
#include "engine/ai/nodes/Selector.h"
#include "engine/ai/nodes/Sequence.h"
#include "engine/ai/nodes/SetBool.h"
#include "engine/ai/nodes/WaitSeconds.h"
#include "engine/ai/nodes/While.h"
#include "engine/ai/trees/TreeFields.h"
#include "engine/content/Registry.h"

namespace engine {

void RegisterAi(Registry& registry) {
    registry.Components<BehaviourTreeOwner, GlobalBlackboard>();
    registry.Assets<BehaviourTree>();
    // SubTree is not listed, since BuildNode handles that name before it looks up a type.
    TreeTypes::Nodes<Sequence, Selector, Parallel, While, Optional>();
    TreeTypes::Nodes<WaitSeconds, SetBool, Invoke, CheckBool, CheckDistance>();
}

}  // namespace engine
