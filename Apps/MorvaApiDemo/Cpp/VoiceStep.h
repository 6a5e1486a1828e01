#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The voice step (VoiceCases.h) through Morva::Audio's voice catalogue and audio manager, in the program's folder.
void ListInstallAndSpeak(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
