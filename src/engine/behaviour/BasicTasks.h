#pragma once

#include "engine/behaviour/Task.h"

namespace engine {

/// Succeeds after `seconds` of game time, or after a random time between that and `upTo`. Without either it never does.
class WaitTask : public Task {
public:
    static void Describe(Fields<WaitTask>& fields);

private:
    void OnStart() override;
    TaskStatus OnUpdate() override;

    FloatVariable seconds{Infinity};
    std::optional<float> upTo;
    double deadline = 0;
};

/// Writes `value` into `variable`. Without a value it clears the variable.
template <class T>
class AssignTask : public Task {
public:
    static void Describe(Fields<AssignTask>& fields)
    {
        fields.Required("variable", &AssignTask::variable);
        fields.Optional("value", &AssignTask::value);
    }

private:
    void OnStart() override { variable.Set(value.Get()); }

    Variable<T> variable;
    Variable<T> value;
};

/// Succeeds when `variable` is true, or holds an object that still exists.
template <class T>
class IsSetTask : public Task {
public:
    static void Describe(Fields<IsSetTask>& fields) { fields.Required("variable", &IsSetTask::variable); }

private:
    TaskStatus OnUpdate() override { return SuccessIf(static_cast<bool>(variable.Get())); }

    Variable<T> variable;
};

} // namespace engine
