/*
 * Keeps a single flag for all instances, so that the static query needs no object. The latest
 * enter or exit on any of them decides, and disabling one counts as an exit.
 */
#include "world/screen/MouseController.h"

namespace {

struct State {
    bool overInterface = false;
};

} // namespace

void MouseController::Describe(engine::Fields<MouseController>& fields)
{
    fields.Operation("MouseGUIEnter", &MouseController::MouseGUIEnter);
    fields.Operation("MouseGUIExit", &MouseController::MouseGUIExit);
}

bool MouseController::IsMouseOverUI()
{
    return engine::Use<State>().overInterface;
}

void MouseController::MouseGUIEnter()
{
    engine::Use<State>().overInterface = true;
}

void MouseController::MouseGUIExit()
{
    engine::Use<State>().overInterface = false;
}
