#pragma once

#include "MorvaApiDemo/Common/SoundFiles.h"

#include "Core/Audio/PCMData.h"

#include <memory>
#include <vector>

namespace MorvaApiDemo
{
// The buffers a PCM redirect received appended to the sound.
void AppendBuffers(const std::vector<std::shared_ptr<Morva::Audio::PCMData>>& buffers, HeardSound& sound);
}  // namespace MorvaApiDemo
