#import "ObjC/Routing/MVRoad.h"

@implementation MVRoad

- (instancetype)initWithRoadName:(const std::string&)roadName roadNumber:(const std::string&)roadNumber
{
    if (!(self = [super init]))
        return nil;
    _roadName = [[NSString alloc] initWithUTF8String:roadName.c_str()];
    _roadNumber = [[NSString alloc] initWithUTF8String:roadNumber.c_str()];
    return self;
}

- (void)dealloc
{
    [_roadName release];
    [_roadNumber release];
    [super dealloc];
}

- (NSString*)roadName
{
    return _roadName;
}

- (NSString*)roadNumber
{
    return _roadNumber;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nRoadName: %@\nRoadNumber: %@\n", _roadName, _roadNumber];
}

@end
