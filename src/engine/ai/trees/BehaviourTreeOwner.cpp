/*
 * Builds a tree of nodes from a BehaviourTree's JSON and ticks it once per update. OnValidate
 * declares the variables, builds the nodes and then initialises them; the other steps work on the
 * finished tree. The root owns the nodes through their parents, while a flat list of plain
 * pointers lets start, pause and stop reach each node directly.
 */
#include "engine/ai/trees/BehaviourTreeOwner.h"

#include <algorithm>

#include "engine/ai/trees/TreeFields.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kDeepestSubTree = 16;

/// A node is written {"Class": settings}, with an optional "note" for the reader beside it.
const Json::Member& ClassAndSettings(const Json& description) {
    const auto isNode = [](const Json::Member& member) { return member.key != "note"; };
    if (std::ranges::count_if(description.Members(), isNode) != 1) description.Fail("expected one node");
    return *std::ranges::find_if(description.Members(), isNode);
}

}  // namespace

void BehaviourTreeOwner::Describe(Fields<BehaviourTreeOwner>& fields) {
    fields.Setting("tree", &BehaviourTreeOwner::_tree);
    fields.Setting("variables", &BehaviourTreeOwner::_variables);
    fields.State("paused", &BehaviourTreeOwner::_paused);
    fields.State("running", &BehaviourTreeOwner::RunningNodes);
    fields.Operation("Pause", &BehaviourTreeOwner::Pause);
    fields.Operation("Resume", &BehaviourTreeOwner::Resume);
}

BehaviourTreeOwner& BehaviourTreeOwner::BeingRead(const Reader& reader) {
    static const Json kSelf(".");
    return reader.FindObject(kSelf).RequireComponent<BehaviourTreeOwner>();
}

void BehaviourTreeOwner::OnValidate() {
    if (_tree == nullptr) return;
    _blackboard.Declare(_tree->Variables());
    // Declared second, so that the owner's values take the place of the tree's.
    _blackboard.Declare(_variables);
    _root = BuildNode(_tree->RootWith(Json::Object()), MakeReader());
    // Initialising waits until the whole tree is built. Both lists are filled together, so index i
    // finds the description to blame.
    for (size_t i = 0; i < _nodes.size(); ++i) {
        try {
            _nodes[i]->OnInit();
        } catch (const ContentError& error) {
            _descriptions.at(i).Fail(error.what());
        }
    }
    _descriptions.clear();
}

Reader BehaviourTreeOwner::MakeReader() const {
    if (_tree == nullptr || _tree->Root().library == nullptr) throw ContentError("there is no tree with a root");
    return Reader(*_tree->Root().library, &GetGameObject());
}

std::unique_ptr<Node> BehaviourTreeOwner::BuildNode(const Json& description, const Reader& reader) {
    const auto& [name, settings] = ClassAndSettings(description);
    if (name == "SubTree") return BuildSubTree(settings, reader);

    const TreeTypes::NodeType* type = TreeTypes::FindNode(name);
    if (type == nullptr) description.Fail("unknown node \"" + name + "\"");
    std::unique_ptr<Node> node = type->make();
    node->_owner = this;
    // Added before the settings are read, because reading them builds the children; this keeps
    // parents ahead of children.
    _nodes.push_back(node.get());
    _descriptions.push_back(description);

    // The schema writes into the complete object, whose address can differ from that of its Node
    // base.
    void* instance = dynamic_cast<void*>(node.get());
    // Shorthand for nodes that set only children: {"Sequence": [a, b]} is read as {"Sequence":
    // {"children": [a, b]}}.
    if (settings.IsArray()) {
        Json onlyChildren = Json::Object();
        onlyChildren.Set("children", settings);
        type->schema->Read(onlyChildren, instance, reader);
    } else {
        type->schema->Read(settings, instance, reader);
    }
    return node;
}

std::unique_ptr<Node> BehaviourTreeOwner::BuildSubTree(const Json& settings, const Reader& reader) {
    // A tree that includes itself would otherwise be built without end. Sixteen nested levels pass
    // and the seventeenth fails, even without a circle.
    if (++_subTreeDepth > kDeepestSubTree) settings.Fail("the sub-trees run in a circle");
    Json arguments = settings;
    // RootWith rejects names the tree does not declare, so the setting that picks the tree must
    // not be passed on as an argument.
    arguments.Erase("tree");
    std::unique_ptr<Node> root =
        BuildNode(reader.FindAsset<BehaviourTree>(settings.At("tree")).RootWith(arguments), reader);
    --_subTreeDepth;
    return root;
}

void BehaviourTreeOwner::OnEnable() {
    _elapsedTime = 0.0f;
    for (Node* node : _nodes) node->OnGraphStarted();
}

void BehaviourTreeOwner::Update() {
    // Returning before time is added also holds back waits while paused.
    if (!_root || _paused) return;
    _elapsedTime += Time::Delta();
    // A root that ended last time is reset here, so the tree starts over one update later and its
    // final status stays readable until then.
    if (_root->GetStatus() != Status::Running) _root->Reset();

    // An action may disable the owner, but the nodes above it cannot be reset under its feet.
    _ticking = true;
    Guarded([this] { _root->Execute(); });
    _ticking = false;
    // Makes up for the stop that OnDisable skips during a tick.
    if (!IsActiveAndEnabled()) Stop();
}

void BehaviourTreeOwner::OnDisable() {
    if (!_ticking) Stop();
}

void BehaviourTreeOwner::Stop() {
    // Resetting first lets running actions have their OnStop before the nodes hear that the graph
    // stopped.
    if (_root) _root->Reset();
    for (Node* node : _nodes) node->OnGraphStopped();
}

void BehaviourTreeOwner::Pause() {
    // A second Pause finds the flag already set and does not notify the nodes again.
    if (std::exchange(_paused, true)) return;
    for (Node* node : _nodes) node->OnGraphPaused();
}

std::vector<std::string> BehaviourTreeOwner::RunningNodes() const {
    std::vector<std::string> running;
    for (const Node* node : _nodes) {
        if (node->GetStatus() != Status::Running) continue;
        const std::string info = node->Info();
        running.push_back(info.empty() ? TypeName(typeid(*node)) : info);
    }
    return running;
}

}  // namespace engine
