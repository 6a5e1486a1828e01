#pragma once

namespace MorvaApiDemo
{
// Stops the shared positioning's updates and lets go of the source and delegate a step gave it, so that the next
// step starts from a positioning that runs nothing.
void StopSharedPositioning();
}  // namespace MorvaApiDemo
