#pragma once

#import <Foundation/NSArray.h>

#include "MorvaApiDemo/Common/SoundFiles.h"

namespace MorvaApiDemo
{
// The buffers (MVAudioPCMData) a PCM redirect received appended to the sound.
void AppendBuffers(NSArray* buffers, HeardSound& sound);
}  // namespace MorvaApiDemo
