#import "ObjC/Routing/MVManeuver.h"

#import "ObjC/Private/ValueClasses.h"
#import "ObjC/Routing/MVManeuverExit.h"
#import "ObjC/Routing/MVManeuverRoundabout.h"

namespace
{
using Morva::Router::EManeuverType;

constexpr uint32_t kRoundaboutFirst = static_cast<uint32_t>(EManeuverType::RoundaboutSE);
constexpr uint32_t kRoundaboutLast = static_cast<uint32_t>(EManeuverType::RoundaboutLeftS);
constexpr uint32_t kLastNamed = static_cast<uint32_t>(EManeuverType::Tunnel);

bool IsRoundabout(EManeuverType type)
{
    const auto number = static_cast<uint32_t>(type);
    return number >= kRoundaboutFirst && number <= kRoundaboutLast;
}

MVManeuverType PublicType(EManeuverType type)
{
    if (static_cast<uint32_t>(type) < kRoundaboutFirst)
        return static_cast<MVManeuverType>(type);
    if (IsRoundabout(type))
        return MVManeuverTypeRoundabout;
    switch (type)
    {
    case EManeuverType::Ferry:
        return MVManeuverTypeFerry;
    case EManeuverType::StateBoundary:
        return MVManeuverTypeStateBoundary;
    case EManeuverType::ExitRight:
    case EManeuverType::ExitLeft:
        return MVManeuverTypeExit;
    case EManeuverType::Follow:
        return MVManeuverTypeFollow;
    case EManeuverType::Motorway:
        return MVManeuverTypeMotorway;
    case EManeuverType::Tunnel:
        return MVManeuverTypeTunnel;
    default:
        return MVManeuverTypeNone;
    }
}

}  // namespace

@implementation MVManeuver

+ (MVManeuver*)maneuverWithSDKManeuver:(const Morva::Router::Maneuver*)maneuver distance:(NSUInteger)distance
{
    if (maneuver == nullptr || static_cast<uint32_t>(maneuver->type) > kLastNamed)
        return nil;
    Class kind = [MVManeuver class];
    if (IsRoundabout(maneuver->type))
        kind = [MVManeuverRoundabout class];
    else if (maneuver->type == EManeuverType::ExitRight || maneuver->type == EManeuverType::ExitLeft)
        kind = [MVManeuverExit class];
    return [[[kind alloc] initWithSDKManeuver:maneuver distance:distance] autorelease];
}

- (instancetype)initWithSDKManeuver:(const Morva::Router::Maneuver*)maneuver distance:(NSUInteger)distance
{
    if (!(self = [super init]))
        return nil;
    _type = PublicType(maneuver->type);
    _coordinate = [[MVGeoCoordinate alloc] initWithSdkCoordinate:maneuver->position];
    _distanceFromStart = ObjCPrivate::Widened(maneuver->distanceFromStart);
    _waypointPart = maneuver->waypointPart;
    _road = [[MVRoad alloc] initWithRoadName:maneuver->roadName roadNumber:maneuver->roadNumber];
    _nextRoad = [[MVRoad alloc] initWithRoadName:maneuver->nextRoadName roadNumber:maneuver->nextRoadNumber];
    _distanceToManeuver = distance;
    return self;
}

- (void)dealloc
{
    [_coordinate release];
    [_road release];
    [_nextRoad release];
    [super dealloc];
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (void)setCoordinate:(MVGeoCoordinate*)coordinate
{
    [coordinate retain];
    [_coordinate release];
    _coordinate = coordinate;
}

- (MVManeuverType)type
{
    return _type;
}

- (NSUInteger)distanceToManeuver
{
    return _distanceToManeuver;
}

- (void)setDistanceToManeuver:(NSUInteger)distanceToManeuver
{
    _distanceToManeuver = distanceToManeuver;
}

- (NSUInteger)distanceFromStart
{
    return _distanceFromStart;
}

- (NSUInteger)waypointPart
{
    return _waypointPart;
}

- (MVRoad*)road
{
    return _road;
}

- (MVRoad*)nextRoad
{
    return _nextRoad;
}

+ (NSString*)maneuverTypeToString:(MVManeuverType)type
{
    static NSString* const names[] = {
        @"MVManeuverTypeNone",       @"MVManeuverTypeStart",      @"MVManeuverTypeEasyLeft",
        @"MVManeuverTypeEasyRight",  @"MVManeuverTypeEnd",        @"MVManeuverTypeVia",
        @"MVManeuverTypeKeepLeft",   @"MVManeuverTypeKeepRight",  @"MVManeuverTypeLeft",
        @"MVManeuverTypeOutOfRoute", @"MVManeuverTypeRight",      @"MVManeuverTypeSharpLeft",
        @"MVManeuverTypeSharpRight", @"MVManeuverTypeStraight",   @"MVManeuverTypeUTurnLeft",
        @"MVManeuverTypeUTurnRight", @"MVManeuverTypeFerry",      @"MVManeuverTypeStateBoundary",
        @"MVManeuverTypeFollow",     @"MVManeuverTypeMotorway",   @"MVManeuverTypeTunnel",
        @"MVManeuverTypeRoundabout", @"MVManeuverTypeExit",
    };
    if (type < 0 || type >= static_cast<NSInteger>(sizeof(names) / sizeof(names[0])))
        return nil;
    return names[type];
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"Coordinate: {%@}\nType: %@\nDistanceToManeuver: %lulm\nDistanceFromStart: %lulm\n, "
                         @"WaypointPartIndex: %lulm\nRoad {%@}\nNextRoad: {%@}\n",
                         [_coordinate debugDescription], [MVManeuver maneuverTypeToString:_type],
                         static_cast<unsigned long>(_distanceToManeuver), static_cast<unsigned long>(_distanceFromStart),
                         static_cast<unsigned long>(_waypointPart), [_road debugDescription],
                         [_nextRoad debugDescription]];
}

@end
