#pragma once

#include "engine/behaviour/Task.h"

/// Base of the tasks that work on the AgentQueue of an object.
class QueueTask : public engine::Task {
public:
    static void Describe(engine::Fields<QueueTask>& fields);

protected:
    QueueTask() = default;

    engine::ObjectVariable queueObject;
};

/// Joins the queue, and succeeds on getting to its head. It does not leave it, also not when it is aborted.
class Enqueue : public QueueTask {
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

    /// Since when the visitor, as the head, has been near its place.
    std::optional<double> isHeadStartTime;
};

class Dequeue : public QueueTask {
    void OnStart() override;
};

class IsQueued : public QueueTask {
public:
    static void Describe(engine::Fields<IsQueued>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::BoolVariable valueForSuccess{true};
};
