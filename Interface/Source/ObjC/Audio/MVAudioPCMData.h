#pragma once

// One decoded buffer of a redirected sound: interleaved signed linear samples (unsigned at 8 bits), little-endian,
// packed. The samples are not copied: data refers to the framework's buffer, which it keeps for as long as it lives.

#import <Foundation/NSData.h>
#import <Foundation/NSObject.h>

#include "Core/Audio/PCMData.h"

#include <memory>

@interface MVAudioPCMData : NSObject
{
    std::shared_ptr<Morva::Audio::PCMData> _sdkData;
    NSData* _data;
    NSUInteger _channels;
    NSUInteger _samplesPerSecond;
    NSUInteger _bitsPerSample;
    NSUInteger _averageBytesPerSecond;
    NSUInteger _blockAlign;
}

- (instancetype)initWithSdkPcmData:(const std::shared_ptr<Morva::Audio::PCMData>&)pcm;
- (std::shared_ptr<Morva::Audio::PCMData>)sdkData;
// Replaces the buffer kept; data and the format stay those of the first.
- (void)setSdkData:(const std::shared_ptr<Morva::Audio::PCMData>&)pcm;
- (NSData*)data;
- (NSUInteger)channels;
- (NSUInteger)samplesPerSecond;
- (NSUInteger)bitsPerSample;
- (NSUInteger)averageBytesPerSecond;
// Bytes per frame, all channels.
- (NSUInteger)blockAlign;
@end
