#import "ObjC/Audio/MVAudioPCMData.h"

// The bytes of a shared buffer, kept while the data lives.
@interface MVSharedPCMBytes : NSData
{
    std::shared_ptr<Morva::Audio::PCMData> _pcm;
}
- (instancetype)initWithPcm:(const std::shared_ptr<Morva::Audio::PCMData>&)pcm;
@end

@implementation MVSharedPCMBytes

// NSData's init comes here: the bytes are the shared buffer's, set by initWithPcm:.
- (instancetype)initWithBytesNoCopy:(void*)bytes length:(NSUInteger)length freeWhenDone:(BOOL)freeWhenDone
{
    (void)bytes;
    (void)length;
    (void)freeWhenDone;
    return self;
}

- (instancetype)initWithPcm:(const std::shared_ptr<Morva::Audio::PCMData>&)pcm
{
    if ((self = [super init]))
        _pcm = pcm;
    return self;
}

- (const void*)bytes
{
    return _pcm->data.data();
}

- (NSUInteger)length
{
    return _pcm->data.size();
}

@end

@implementation MVAudioPCMData

- (instancetype)initWithSdkPcmData:(const std::shared_ptr<Morva::Audio::PCMData>&)pcm
{
    if (!(self = [super init]))
        return nil;
    if (!pcm)
    {
        [self release];
        return nil;
    }
    [self setSdkData:pcm];
    _data = [[MVSharedPCMBytes alloc] initWithPcm:pcm];
    _channels = pcm->channels;
    _samplesPerSecond = pcm->samplesPerSecond;
    _bitsPerSample = pcm->bitsPerSample;
    _averageBytesPerSecond = pcm->averageBytesPerSecond;
    _blockAlign = pcm->blockAlign;
    return self;
}

- (void)dealloc
{
    [_data release];
    [super dealloc];
}

- (std::shared_ptr<Morva::Audio::PCMData>)sdkData
{
    return _sdkData;
}

- (void)setSdkData:(const std::shared_ptr<Morva::Audio::PCMData>&)pcm
{
    _sdkData = pcm;
}

- (NSData*)data
{
    return _data;
}

- (NSUInteger)channels
{
    return _channels;
}

- (NSUInteger)samplesPerSecond
{
    return _samplesPerSecond;
}

- (NSUInteger)bitsPerSample
{
    return _bitsPerSample;
}

- (NSUInteger)averageBytesPerSecond
{
    return _averageBytesPerSecond;
}

- (NSUInteger)blockAlign
{
    return _blockAlign;
}

@end
