#pragma once

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/StartCases.h"

namespace MorvaApiDemo
{
// The voice step (VoiceCases.h) through MVVoiceCatalog and MVAudioManager, in the application's main bundle.
void ListInstallAndSpeak(const StepRun& step, const DemoServers& servers);
}  // namespace MorvaApiDemo
