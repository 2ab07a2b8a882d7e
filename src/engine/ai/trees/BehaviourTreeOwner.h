#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ai/trees/BehaviourTree.h"
#include "engine/ai/trees/Blackboard.h"
#include "engine/ai/trees/Node.h"

namespace engine {

/// Runs a behaviour tree for its object: one tick a frame while it is enabled, starting over whenever the root ends.
class BehaviourTreeOwner : public Component {
public:
    static void Describe(Fields<BehaviourTreeOwner>& fields);

    /// Holds the tree where it is; the running actions are told.
    void Pause();
    void Resume() { _paused = false; }

    /// Game time for which the tree has run since it was enabled.
    float ElapsedTime() const { return _elapsedTime; }
    /// What the last tick ended in.
    Status GetStatus() const { return _root ? _root->GetStatus() : Status::Resting; }

    /// Throws `ContentError` unless the tree has a variable of that name and type.
    template <class T>
    T& Variable(std::string_view name) {
        return _blackboard.Variable<T>(name, MakeReader());
    }

    // What the codecs build the tree with.
    static BehaviourTreeOwner& BeingRead(const Reader& reader);
    std::unique_ptr<Node> BuildNode(const Json& description, const Reader& reader);

private:
    void OnValidate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    std::unique_ptr<Node> BuildSubTree(const Json& settings, const Reader& reader);
    Reader MakeReader() const;
    void Stop();
    std::vector<std::string> RunningNodes() const;

    const BehaviourTree* _tree = nullptr;
    Json _variables = Json::Object();  // in place of the tree's own values

    Blackboard _blackboard;
    std::unique_ptr<Node> _root;
    std::vector<Node*> _nodes;        // all of them, parents first
    std::vector<Json> _descriptions;  // of each node while the tree is built, to blame its mistakes on
    float _elapsedTime = 0.0f;
    int _subTreeDepth = 0;
    bool _paused = false;
    bool _ticking = false;
};

}  // namespace engine
