#import "MorvaApiDemo/ObjC/HeardBuffers.h"

#import "ObjC/Audio/MVAudioPCMData.h"

#import <Foundation/NSData.h>

#include <cstdint>

namespace MorvaApiDemo
{
void AppendBuffers(NSArray* buffers, HeardSound& sound)
{
    for (NSUInteger i = 0; i < [buffers count]; ++i)
    {
        MVAudioPCMData* buffer = [buffers objectAtIndex:i];
        sound.Append(static_cast<const std::uint8_t*>([[buffer data] bytes]), [[buffer data] length],
                     static_cast<unsigned>([buffer samplesPerSecond]), static_cast<unsigned>([buffer channels]),
                     static_cast<unsigned>([buffer bitsPerSample]));
    }
}
}  // namespace MorvaApiDemo
