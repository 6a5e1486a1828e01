#import "ObjC/Audio/MVAudioOutput.h"

@implementation MVAudioOutput
@end

@implementation MVAudioFileOutput

- (instancetype)initWithFiles:(NSArray*)filePaths
{
    if ((self = [super init]))
        _filePaths = [filePaths copy];
    return self;
}

- (void)dealloc
{
    [_filePaths release];
    [super dealloc];
}

- (NSArray*)filePaths
{
    return _filePaths;
}

@end

@implementation MVAudioTTSOutput

- (instancetype)initWithText:(NSString*)text
{
    if ((self = [super init]))
        _text = [text copy];
    return self;
}

- (void)dealloc
{
    [_text release];
    [super dealloc];
}

- (NSString*)text
{
    return _text;
}

@end
