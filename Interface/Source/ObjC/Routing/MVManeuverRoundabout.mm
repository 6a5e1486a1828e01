#import "ObjC/Routing/MVManeuverRoundabout.h"

namespace
{
using Morva::Router::EManeuverType;

constexpr uint32_t kRoundaboutFirst = static_cast<uint32_t>(EManeuverType::RoundaboutSE);
constexpr uint32_t kRoundaboutLast = static_cast<uint32_t>(EManeuverType::RoundaboutLeftS);
}  // namespace

@implementation MVManeuverRoundabout

- (instancetype)initWithSDKManeuver:(const Morva::Router::Maneuver*)maneuver distance:(NSUInteger)distance
{
    if (!(self = [super initWithSDKManeuver:maneuver distance:distance]))
        return nil;
    _roundaboutExitIndex = maneuver->roundaboutExitIndex;
    const auto type = static_cast<uint32_t>(maneuver->type);
    if (type >= kRoundaboutFirst && type <= kRoundaboutLast)
        _roundaboutType = static_cast<MVRoundaboutType>(type - kRoundaboutFirst);
    return self;
}

- (NSUInteger)roundaboutExitIndex
{
    return _roundaboutExitIndex;
}

- (MVRoundaboutType)roundaboutType
{
    return _roundaboutType;
}

+ (NSString*)roundaboutTypeToString:(MVRoundaboutType)type
{
    static NSString* const names[] = {
        @"MVRoundaboutTypeSE",     @"MVRoundaboutTypeE",      @"MVRoundaboutTypeNE",     @"MVRoundaboutTypeN",
        @"MVRoundaboutTypeNW",     @"MVRoundaboutTypeW",      @"MVRoundaboutTypeSW",     @"MVRoundaboutTypeS",
        @"MVRoundaboutTypeLeftSE", @"MVRoundaboutTypeLeftE",  @"MVRoundaboutTypeLeftNE", @"MVRoundaboutTypeLeftN",
        @"MVRoundaboutTypeLeftNW", @"MVRoundaboutTypeLeftW",  @"MVRoundaboutTypeLeftSW", @"MVRoundaboutTypeLeftS",
    };
    if (type < 0 || type >= static_cast<NSInteger>(sizeof(names) / sizeof(names[0])))
        return nil;
    return names[type];
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@ExitIndex: %lu\nRoundaboutType: %@\n", [super debugDescription],
                                      static_cast<unsigned long>(_roundaboutExitIndex),
                                      [MVManeuverRoundabout roundaboutTypeToString:_roundaboutType]];
}

@end
