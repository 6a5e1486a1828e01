#import "ObjC/Routing/MVManeuverExit.h"

@implementation MVManeuverExit

- (instancetype)initWithSDKManeuver:(const Morva::Router::Maneuver*)maneuver distance:(NSUInteger)distance
{
    if (!(self = [super initWithSDKManeuver:maneuver distance:distance]))
        return nil;
    _exitNumber = [[NSString alloc] initWithUTF8String:maneuver->exitNumber.c_str()];
    if (maneuver->type == Morva::Router::EManeuverType::ExitRight)
        _exitType = MVExitTypeRight;
    return self;
}

- (void)dealloc
{
    [_exitNumber release];
    [super dealloc];
}

- (NSString*)exitNumber
{
    return _exitNumber;
}

- (MVExitType)exitType
{
    return _exitType;
}

+ (NSString*)exitTypeToString:(MVExitType)type
{
    switch (type)
    {
    case MVExitTypeLeft:
        return @"MVExitTypeLeft";
    case MVExitTypeRight:
        return @"MVExitTypeRight";
    }
    return nil;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@ExitNumber: %@\nExitType: %@\n", [super debugDescription], _exitNumber,
                                      [MVManeuverExit exitTypeToString:_exitType]];
}

@end
