#import "ObjC/Navigation/Warnings/MVHighwayExit.h"

@implementation MVHighwayExit

- (instancetype)initWithHighwayInfo:(const Morva::Navigation::HighwayExitInfo&)exit
{
    if (!(self = [super initWithPosition:exit.position distance:exit.distance]))
        return nil;
    _exitName = [[NSString stringWithUTF8String:exit.exitName.c_str()] retain];
    _exitNumber = [[NSString stringWithUTF8String:exit.exitNumber.c_str()] retain];
    return self;
}

- (void)dealloc
{
    [_exitName release];
    [_exitNumber release];
    [super dealloc];
}

- (NSString*)exitName
{
    return _exitName;
}

- (NSString*)exitNumber
{
    return _exitNumber;
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"%@ExitName: %@\nExitNumber: %@\n", [super debugDescription], _exitName, _exitNumber];
}

@end
