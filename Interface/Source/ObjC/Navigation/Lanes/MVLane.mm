#import "ObjC/Navigation/Lanes/MVLane.h"

#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

#include <iterator>

namespace
{
using Direction = Morva::Navigation::Lane::ELaneDirection;

NSString* const kTypeNames[] = {@"MVLaneTypeNotSpecified", @"MVLaneTypeExitEntrance", @"MVLaneTypeShoulderEmergency",
                                @"MVLaneTypeParking", @"MVLaneTypeHOV"};
NSString* const kEndTypeNames[] = {@"MVEndTypeNone", @"MVEndTypeForming", @"MVEndTypeEnding", @"MVEndTypeFormingEnding",
                                   @"MVEndTypeJunction"};
NSString* const kMinOccupancyNames[] = {@"MVMinVehicleOccupancyUnknown",    @"MVMinVehicleOccupancyDriver",
                                        @"MVMinVehicleOccupancyDriverAnd1", @"MVMinVehicleOccupancyDriverAnd2",
                                        @"MVMinVehicleOccupancyDriverAnd3", @"MVMinVehicleOccupancyDriverAnd4"};
NSString* const kSingleOccupancyNames[] = {@"MVSingleOccupancyUnknown", @"MVSingleOccupancyCleanFuelService",
                                           @"MVSingleOccupancyTollPaymanet"};
NSString* const kMarkingNames[] = {@"MVLaneMarkingNone",
                                   @"MVLaneMarkingLongDashed",
                                   @"MVLaneMarkingSingleSolidLine",
                                   @"MVLaneMarkingDoubleSolidLine",
                                   @"MVLaneMarkingInnerSolidOuterDashed",
                                   @"MVLaneMarkingInnerDashedOuterSolid",
                                   @"MVLaneMarkingShortDashed",
                                   @"MVLaneMarkingTollBoth"};

// By the Morva:: direction's number less one, which is also the order of their names.
const struct
{
    MVLaneDirection flag;
    NSString* name;
} kArrows[] = {
    {MVLaneDirectionStraight, @"MVLaneDirectionStraight"},
    {MVLaneDirectionHalfRight, @"MVLaneDirectionHalfRight"},
    {MVLaneDirectionRight, @"MVLaneDirectionRight"},
    {MVLaneDirectionSharpRight, @"MVLaneDirectionSharpRight"},
    {MVLaneDirectionUTurnLeft, @"MVLaneDirectionUTurnLeft"},
    {MVLaneDirectionSharpLeft, @"MVLaneDirectionSharpLeft"},
    {MVLaneDirectionLeft, @"MVLaneDirectionLeft"},
    {MVLaneDirectionHalfLeft, @"MVLaneDirectionHalfLeft"},
    {MVLaneDirectionUTurnRight, @"MVLaneDirectionUTurnRight"},
};

// The Morva:: divider's number to the marking: the solid lines and the inner/outer markings are the other way round.
const MVLaneMarking kMarkingOfDivider[] = {MVLaneMarkingNone,
                                           MVLaneMarkingLongDashed,
                                           MVLaneMarkingDoubleSolidLine,
                                           MVLaneMarkingSingleSolidLine,
                                           MVLaneMarkingInnerDashedOuterSolid,
                                           MVLaneMarkingInnerSolidOuterDashed,
                                           MVLaneMarkingShortDashed,
                                           MVLaneMarkingTollBoth};
}  // namespace

@implementation MVLane

- (instancetype)initWithLanes:(const Morva::Navigation::Lane&)lane
{
    if (!(self = [super init]))
        return nil;
    _marking = [MVLane markingFromSdkMarking:lane.divider];
    _endType = [MVLane endTypeFromSdkEndLaneType:lane.endType];
    _type = [MVLane laneTypeFromSdkLaneType:lane.laneType];
    _minOccupancy = [MVLane minOccupancyTypeFromSdkOccupancy:lane.minOccupancy];
    _singleOccupancy = [MVLane singleOccupancyTypeFromSdkSingleOccupancy:lane.singleOccupancy];
    _arrows = [MVLane symbolsFromSdkSymbols:lane.directions];
    _speedRestriction = static_cast<double>(lane.speedRestriction);
    _highlighted = lane.highlighted;
    return self;
}

- (void)dealloc
{
    [_connectedLanes release];
    [super dealloc];
}

+ (MVLaneMarking)markingFromSdkMarking:(std::int32_t)divider
{
    if (divider < 0 || divider >= static_cast<std::int32_t>(std::size(kMarkingOfDivider)))
        return MVLaneMarkingNone;
    return kMarkingOfDivider[divider];
}

+ (MVEndType)endTypeFromSdkEndLaneType:(std::int32_t)endType
{
    return static_cast<MVEndType>(ObjCPrivate::KnownValue(endType, MVEndTypeJunction));
}

+ (MVLaneType)laneTypeFromSdkLaneType:(std::int32_t)laneType
{
    return static_cast<MVLaneType>(ObjCPrivate::KnownValue(laneType, MVLaneTypeHOV));
}

+ (MVMinVehicleOccupancy)minOccupancyTypeFromSdkOccupancy:(std::int32_t)occupancy
{
    return static_cast<MVMinVehicleOccupancy>(ObjCPrivate::KnownValue(occupancy, MVMinVehicleOccupancyDriverAnd4));
}

+ (MVSingleOccupancy)singleOccupancyTypeFromSdkSingleOccupancy:(std::int32_t)occupancy
{
    return static_cast<MVSingleOccupancy>(ObjCPrivate::KnownValue(occupancy, MVSingleOccupancyTollPaymanet));
}

+ (NSInteger)symbolsFromSdkSymbols:(const std::vector<Direction>&)directions
{
    NSInteger symbols = 0;
    for (const Direction direction : directions)
    {
        const auto number = static_cast<std::int32_t>(direction);
        if (number >= 1 && number <= static_cast<std::int32_t>(std::size(kArrows)))
            symbols |= kArrows[number - 1].flag;
    }
    return symbols;
}

+ (NSArray*)lanesWithSdkLanes:(const std::vector<Morva::Navigation::Lane>&)lanes
{
    NSMutableArray* const made = [NSMutableArray arrayWithCapacity:lanes.size()];
    for (const Morva::Navigation::Lane& lane : lanes)
        [made addObject:[[[MVLane alloc] initWithLanes:lane] autorelease]];
    return [NSArray arrayWithArray:made];
}

+ (NSString*)laneTypeToString:(NSInteger)type
{
    return ObjCPrivate::ValueName(kTypeNames, type, "MVLaneType");
}

+ (NSString*)endTypeToString:(NSInteger)endType
{
    return ObjCPrivate::ValueName(kEndTypeNames, endType, "MVEndType");
}

+ (NSString*)minOccupancyToString:(NSInteger)occupancy
{
    return ObjCPrivate::ValueName(kMinOccupancyNames, occupancy, "MVMinVehicleOccupancy");
}

+ (NSString*)singleOccupancyToString:(NSInteger)occupancy
{
    return ObjCPrivate::ValueName(kSingleOccupancyNames, occupancy, "MVSingleOccupancy");
}

+ (NSString*)laneMarkingToString:(NSInteger)marking
{
    return ObjCPrivate::ValueName(kMarkingNames, marking, "MVLaneMarking");
}

+ (NSString*)symbolsToString:(NSInteger)symbols
{
    NSMutableString* const names = [NSMutableString string];
    for (const auto& arrow : kArrows)
        if (symbols & arrow.flag)
            [names appendFormat:@"%@, ", arrow.name];
    return names;
}

- (MVLaneMarking)marking
{
    return _marking;
}

- (MVEndType)endType
{
    return _endType;
}

- (MVLaneType)type
{
    return _type;
}

- (MVMinVehicleOccupancy)minOccupancy
{
    return _minOccupancy;
}

- (MVSingleOccupancy)singleOccupancy
{
    return _singleOccupancy;
}

- (NSInteger)arrows
{
    return _arrows;
}

- (double)speedRestriction
{
    return _speedRestriction;
}

- (BOOL)highlighted
{
    return _highlighted;
}

- (NSArray*)connectedLanes
{
    return _connectedLanes;
}

- (void)setConnectedLanes:(NSArray*)lanes
{
    [lanes retain];
    [_connectedLanes release];
    _connectedLanes = lanes;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    MVLane* const lane = [MVLane cast:other];
    if (lane == nil)
        return NO;
    NSArray* const connected = [lane connectedLanes];
    return _highlighted == [lane highlighted] && _type == [lane type] && _endType == [lane endType] &&
           _minOccupancy == [lane minOccupancy] && _singleOccupancy == [lane singleOccupancy] &&
           _arrows == [lane arrows] && _speedRestriction == [lane speedRestriction] && _marking == [lane marking] &&
           ((_connectedLanes == nil && connected == nil) || [_connectedLanes isEqualToArray:connected]);
}

- (NSUInteger)hash
{
    return static_cast<NSUInteger>(_marking ^ _type ^ _endType ^ _minOccupancy ^ _singleOccupancy ^ _arrows ^
                                   _highlighted ^ ObjCPrivate::HashPart(_speedRestriction)) ^
           [_connectedLanes hash];
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"\n<%@: %p>(\nMarking: %@\nType: %@\nEndType: %@\nMinOccupancy: %@\nSingleOccupancy: %@\n"
                         @"Symbols: %@\nSpeedRestriction: %0.3fkm/h\nHighlighted: %d\nConnectedLanes: {%@}\n)",
                         [self class], self, [MVLane laneMarkingToString:_marking], [MVLane laneTypeToString:_type],
                         [MVLane endTypeToString:_endType], [MVLane minOccupancyToString:_minOccupancy],
                         [MVLane singleOccupancyToString:_singleOccupancy], [MVLane symbolsToString:_arrows],
                         _speedRestriction, _highlighted, ObjCPrivate::ArrayDebugDescription(_connectedLanes)];
}

@end
