/*
 * Ties the names that content writes to the classes they build. The runner and the tree are added
 * without a name of their own here, while each task gets one explicitly.
 */
#include "engine/behaviour/Register.h"

#include "engine/behaviour/BasicTasks.h"
#include "engine/behaviour/BehaviourRunner.h"
#include "engine/behaviour/Composites.h"
#include "engine/content/ClassRegistry.h"

namespace engine {

void RegisterBehaviourClasses(ClassRegistry& classes)
{
    classes.Add<BehaviourRunner, BehaviourTree>();
    classes.AddAs("Sequence", ClassOf<SequenceTask>());
    classes.AddAs("Selector", ClassOf<SelectorTask>());
    classes.AddAs("Race", ClassOf<RaceTask>());
    classes.AddAs("Try", ClassOf<TryTask>());
    classes.AddAs("Not", ClassOf<NotTask>());
    classes.AddAs("Repeat", ClassOf<RepeatTask>());
    classes.AddAs("Until", ClassOf<UntilTask>());
    classes.AddAs("Timeout", ClassOf<TimeoutTask>());
    classes.AddAs("Guard", ClassOf<GuardTask>());
    classes.AddAs("Wait", ClassOf<WaitTask>());
    // Each name stands for one instantiation. A further type must be one that a variable slot can
    // hold, and its Variable must be listed in Task::Bind, or "$name" is never resolved.
    classes.AddAs("SetBool", ClassOf<AssignTask<bool>>());
    classes.AddAs("SetText", ClassOf<AssignTask<OptionalText>>());
    classes.AddAs("SetObject", ClassOf<AssignTask<Ref<Object>>>());
    classes.AddAs("IsTrue", ClassOf<IsSetTask<bool>>());
    classes.AddAs("HasObject", ClassOf<IsSetTask<Ref<Object>>>());
}

} // namespace engine
