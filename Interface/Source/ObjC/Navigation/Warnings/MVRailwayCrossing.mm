#import "ObjC/Navigation/Warnings/MVRailwayCrossing.h"

@implementation MVRailwayCrossing

- (instancetype)initWithRailway:(const Morva::Navigation::RailwayInfo&)railway
{
    return [super initWithPosition:railway.position distance:railway.distance];
}

@end
