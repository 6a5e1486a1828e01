#import "ObjC/Navigation/Guidance/MVJunctionInfo.h"

#import "ObjC/Private/ValueClasses.h"

namespace
{
NSString* const kBackgroundNames[] = {@"MVJunctionBackgroundNone", @"MVJunctionBackgroundCity",
                                      @"MVJunctionBackgroundForest"};
NSString* const kTurnDirectionNames[] = {@"MVJunctionTurnDirectionNone", @"MVJunctionTurnDirectionLeft",
                                         @"MVJunctionTurnDirectionRight"};
NSString* const kTurnTypeNames[] = {@"MVJunctionTurnTypeNone",
                                    @"MVJunctionTurnTypeMotorwayExit",
                                    @"MVJunctionTurnTypeMotorwayBifurcation",
                                    @"MVJunctionTurnTypeMotorwayStraight",
                                    @"MVJunctionTurnTypeRoadBifurcation",
                                    @"MVJunctionTurnTypeRoadExit"};
}  // namespace

@implementation MVJunctionInfo

- (instancetype)initWithJunction:(const Morva::Navigation::NaviSignInfo::JunctionView&)junction
{
    if (!(self = [super init]))
        return nil;
    _background =
        static_cast<MVJunctionBackground>(ObjCPrivate::KnownValue(junction.background, MVJunctionBackgroundForest));
    _turnType = static_cast<MVJunctionTurnType>(ObjCPrivate::KnownValue(junction.turnType, MVJunctionTurnTypeRoadExit));
    _turnDirection = static_cast<MVJunctionTurnDirection>(
        ObjCPrivate::KnownValue(junction.turnDirection, MVJunctionTurnDirectionRight));
    _fromLanesCount = junction.fromLanesCount;
    _toLeftLanesCount = junction.toLeftLanesCount;
    _toRightLanesCount = junction.toRightLanesCount;
    _mirroring = junction.mirroring;
    return self;
}

+ (NSString*)junctionTurnTypeToString:(NSInteger)turnType
{
    return ObjCPrivate::ValueName(kTurnTypeNames, turnType, "MVJunctionTurnType");
}

+ (NSString*)junctionBackgroundToString:(NSInteger)background
{
    return ObjCPrivate::ValueName(kBackgroundNames, background, "MVJunctionBackground");
}

+ (NSString*)junctionTurnDirectionToString:(NSInteger)turnDirection
{
    return ObjCPrivate::ValueName(kTurnDirectionNames, turnDirection, "MVJunctionTurnDirection");
}

- (MVJunctionBackground)background
{
    return _background;
}

- (MVJunctionTurnType)turnType
{
    return _turnType;
}

- (MVJunctionTurnDirection)turnDirection
{
    return _turnDirection;
}

- (NSInteger)fromLanesCount
{
    return _fromLanesCount;
}

- (NSInteger)toLeftLanesCount
{
    return _toLeftLanesCount;
}

- (NSInteger)toRightLanesCount
{
    return _toRightLanesCount;
}

- (BOOL)mirroring
{
    return _mirroring;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![other isKindOfClass:[MVJunctionInfo class]])
        return NO;
    MVJunctionInfo* const junction = other;
    return [self background] == [junction background] && [self turnType] == [junction turnType] &&
           [self turnDirection] == [junction turnDirection] && [self fromLanesCount] == [junction fromLanesCount] &&
           [self toLeftLanesCount] == [junction toLeftLanesCount] &&
           [self toRightLanesCount] == [junction toRightLanesCount] && [self mirroring] == [junction mirroring];
}

- (NSUInteger)hash
{
    return static_cast<NSUInteger>(_background ^ _turnDirection ^ _turnType ^ _fromLanesCount ^ _toLeftLanesCount ^
                                   _toRightLanesCount ^ _mirroring);
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"Background: %@\nTurnType: %@\nTurnDir: %@\nFromLaneCount: %lu\n"
                                      @"ToLeftLaneCount: %lu\nToRightLaneCount: %lu\nMirroring: %d\n",
                                      [MVJunctionInfo junctionBackgroundToString:_background],
                                      [MVJunctionInfo junctionTurnTypeToString:_turnType],
                                      [MVJunctionInfo junctionTurnDirectionToString:_turnDirection],
                                      static_cast<unsigned long>(_fromLanesCount),
                                      static_cast<unsigned long>(_toLeftLanesCount),
                                      static_cast<unsigned long>(_toRightLanesCount), _mirroring];
}

@end
