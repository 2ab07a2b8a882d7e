#pragma once

#include "engine/ai/trees/ActionTask.h"
#include "engine/ai/trees/ConditionTask.h"
#include "engine/ai/trees/TreeFields.h"

namespace engine {

/// A task that works on a component: the one that its `agent` setting names, or else the T on the tree's own object.
template <class Task, class T>
class TaskOn : public Task {
public:
    static void Describe(Fields<TaskOn>& fields) {
        fields.template Base<Task>();
        fields.Setting("agent", &TaskOn::_agent);
    }

protected:
    T* FindAgent() const {
        return _agent.IsSet() ? _agent.Get().Get() : this->GetGameObject().template GetComponent<T>();
    }

private:
    Parameter<Ref<T>> _agent;
};

/// It fails without running when there is no agent.
template <class T>
class ActionOn : public TaskOn<ActionTask, T> {
protected:
    T& Agent() const { return *this->FindAgent(); }

private:
    bool HasAgent() const final { return this->FindAgent() != nullptr; }
};

/// It reports an error and answers no when there is no agent.
template <class T>
class ConditionOn : public TaskOn<ConditionTask, T> {
protected:
    virtual bool CheckAgent(T& agent) = 0;

private:
    bool Check() final {
        T* agent = this->FindAgent();
        return agent != nullptr ? CheckAgent(*agent) : this->CannotAnswer("Target value must be set");
    }
};

}  // namespace engine
