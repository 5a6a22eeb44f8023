/*
 * Replays a program as a routine that waits out the gap before each command and then executes it.
 */
#include "ride/recording/RideAutomaticPlayer.h"

namespace VLM::Simulations::KLT::Control::Automatic {
namespace {

// Taken by value, so the routine keeps its own commands across the waits, even if the program is
// replaced meanwhile.
engine::Routine replay(CommandsByTime commands)
{
    float elapsed = 0;
    for (const auto& [time, command] : commands) {
        // Commands at 1.5 s and 4 s wait 1.5 s, then 2.5 s.
        co_await engine::Seconds(time - elapsed);
        command->Execute();
        elapsed = time;
    }
}

} // namespace

void RideAutomaticPlayer::StartAutomatic()
{
    if (currentProgram)
        currentAutomaticRoutine = StartRoutine(replay(currentProgram->Timeline()));
}

void RideAutomaticPlayer::StopAutomatic()
{
    if (currentAutomaticRoutine)
        currentAutomaticRoutine->Stop();
    currentAutomaticRoutine.reset();
}

} // namespace VLM::Simulations::KLT::Control::Automatic
