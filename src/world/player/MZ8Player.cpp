/*
 * Adds up the distance moved in each frame, leaving out steps of a metre or more.
 */
#include "world/player/MZ8Player.h"

void MZ8Player::OnFrame()
{
    constexpr float LongestStep = 1;
    const engine::Vector3 position = GetTransform().Position();
    if (const float step = Distance(std::exchange(lastPosition, position), position); step < LongestStep)
        wayWalked += step;
}
