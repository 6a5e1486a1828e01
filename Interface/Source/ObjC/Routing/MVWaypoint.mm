#import "ObjC/Routing/MVWaypoint.h"

namespace
{
using Morva::Router::EWaypointStatus;
using Morva::Router::EWaypointType;

MVWaypointType TypeOfEngine(EWaypointType type)
{
    switch (type)
    {
    case EWaypointType::Via:
        return MVWaypointTypeVia;
    case EWaypointType::End:
        return MVWaypointTypeEnd;
    default:
        return MVWaypointTypeStart;
    }
}

EWaypointType EngineTypeOf(MVWaypointType type)
{
    switch (type)
    {
    case MVWaypointTypeVia:
        return EWaypointType::Via;
    case MVWaypointTypeEnd:
        return EWaypointType::End;
    default:
        return EWaypointType::Start;
    }
}

NSString* Text(const std::string& text)
{
    return [NSString stringWithUTF8String:text.c_str()];
}
}  // namespace

@implementation MVWaypoint

- (instancetype)initWithPosition:(MVGeoCoordinate*)position type:(MVWaypointType)type name:(NSString*)name
{
    if (!(self = [super init]))
        return nil;
    _originalPosition = [position retain];
    _navigablePosition = [position retain];
    _mappedPosition = [position retain];
    _type = type;
    _status = MVWaypointStatusAhead;
    _name = [name copy];
    return self;
}

- (instancetype)initWithSDKWaypoint:(const std::shared_ptr<Morva::Router::Waypoint>&)waypoint
{
    if (!(self = [super init]))
        return nil;
    _originalPosition = [[MVGeoCoordinate alloc] initWithSdkCoordinate:waypoint->originalPosition];
    _navigablePosition = [[MVGeoCoordinate alloc] initWithSdkCoordinate:waypoint->navigablePosition];
    _mappedPosition = [[MVGeoCoordinate alloc] initWithSdkCoordinate:waypoint->mappedPosition];
    _type = TypeOfEngine(waypoint->type);
    _status = waypoint->status == EWaypointStatus::Reached ? MVWaypointStatusReached : MVWaypointStatusAhead;
    _name = [Text(waypoint->name) retain];
    return self;
}

- (void)dealloc
{
    [_originalPosition release];
    [_navigablePosition release];
    [_mappedPosition release];
    [_name release];
    [super dealloc];
}

- (MVGeoCoordinate*)originalPosition
{
    return _originalPosition;
}

- (MVGeoCoordinate*)navigablePosition
{
    return _navigablePosition;
}

- (MVGeoCoordinate*)mappedPosition
{
    return _mappedPosition;
}

- (MVWaypointType)type
{
    return _type;
}

- (MVWaypointStatus)status
{
    return _status;
}

- (NSString*)name
{
    return _name;
}

- (std::shared_ptr<Morva::Router::Waypoint>)sdkWaypoint
{
    Morva::Position::GeoCoordinates position;
    if (_originalPosition != nil)
        position = Morva::Position::GeoCoordinates([_originalPosition latitude], [_originalPosition longitude],
                                                   [_originalPosition altitude]);
    const char* const name = [_name UTF8String];
    return Morva::Router::Waypoint::WaypointWithPosition(position, EngineTypeOf(_type), name ? name : "",
                                                         EWaypointStatus::Ahead);
}

+ (NSString*)typeToString:(MVWaypointType)type
{
    switch (type)
    {
    case MVWaypointTypeStart:
        return @"MVWaypointTypeStart";
    case MVWaypointTypeVia:
        return @"MVWaypointTypeVia";
    case MVWaypointTypeEnd:
        return @"MVWaypointTypeEnd";
    }
    return nil;
}

+ (NSString*)statusToString:(MVWaypointStatus)status
{
    switch (status)
    {
    case MVWaypointStatusAhead:
        return @"MVWaypointStatusAhead";
    case MVWaypointStatusReached:
        return @"MVWaypointStatusReached";
    }
    return nil;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"Original: {%@}\nNavigation: {%@}\nMapped: {%@}\nType: %@\nStatus: %@\nName: %@\n",
                                      [_originalPosition debugDescription], [_navigablePosition debugDescription],
                                      [_mappedPosition debugDescription], [MVWaypoint typeToString:_type],
                                      [MVWaypoint statusToString:_status], _name];
}

@end
