#import "ObjC/Routing/MVRoutingOptionsTruck.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdint>

namespace
{
using Morva::Router::EVehicleRestrictions;
using Morva::Router::RouteComputeMode;

constexpr int kDimensions = 16;
constexpr int kWeights = 6;  // kinds 0..5; the others are lengths and sizes
constexpr double kCentimetres = 100.0;
constexpr double kLargestStored = 4294967295.0;

const char* const kNames[kDimensions] = {
    "totalWeight",   "axleWeight",    "tandemWeight",    "tridemWeight",     "otherWeight",       "unladenWeight",
    "totalLength",   "axleLength",    "trailerLength",   "tractorLength",    "kingpinLastAxle",   "kingpinLastTandem",
    "kingpinEndTrailer", "otherLength", "width",          "height",
};

// A dimension above 0 in the engine's unit, rounded and bounded to what it stores: truncated, 4.1 m was 409 cm.
unsigned int Stored(int kind, double value)
{
    const double scaled = std::round(kind < kWeights ? value : value * kCentimetres);
    return static_cast<unsigned int>(scaled < kLargestStored ? scaled : kLargestStored);
}
}  // namespace

#define MV_TRUCK_DIMENSION(getter, setter, kind)                                                                     \
    -(double)getter                                                                                                  \
    {                                                                                                                \
        return _dimensions[kind];                                                                                    \
    }                                                                                                                \
    -(void)setter : (double)value                                                                                    \
    {                                                                                                                \
        _dimensions[kind] = value;                                                                                   \
    }

@implementation MVRoutingOptionsTruck

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    [self setTransportMode:MVTransportModeTruck];
    return self;
}

- (instancetype)initWithSdkRoutingMode:(const RouteComputeMode::Ptr&)mode
{
    if (!(self = [super initWithSdkRoutingMode:mode]))
        return nil;
    for (const auto& [kind, value] : mode->GetDimensionalRestrictionRaw())
    {
        const int index = static_cast<int>(kind);
        if (index >= 0 && index < kDimensions)
            _dimensions[index] = index < kWeights ? value : value / kCentimetres;
    }
    return self;
}

- (id)copyWithZone:(NSZone*)zone
{
    MVRoutingOptionsTruck* const copy = [super copyWithZone:zone];
    std::copy(std::begin(_dimensions), std::end(_dimensions), copy->_dimensions);
    return copy;
}

MV_TRUCK_DIMENSION(totalWeight, setTotalWeight, 0)
MV_TRUCK_DIMENSION(axleWeight, setAxleWeight, 1)
MV_TRUCK_DIMENSION(tandemWeight, setTandemWeight, 2)
MV_TRUCK_DIMENSION(tridemWeight, setTridemWeight, 3)
MV_TRUCK_DIMENSION(otherWeight, setOtherWeight, 4)
MV_TRUCK_DIMENSION(unladenWeight, setUnladenWeight, 5)
MV_TRUCK_DIMENSION(totalLength, setTotalLength, 6)
MV_TRUCK_DIMENSION(axleLength, setAxleLength, 7)
MV_TRUCK_DIMENSION(trailerLength, setTrailerLength, 8)
MV_TRUCK_DIMENSION(tractorLength, setTractorLength, 9)
MV_TRUCK_DIMENSION(kingpinLastAxle, setKingpinLastAxle, 10)
MV_TRUCK_DIMENSION(kingpinLastTandem, setKingpinLastTandem, 11)
MV_TRUCK_DIMENSION(kingpinEndTrailer, setKingpinEndTrailer, 12)
MV_TRUCK_DIMENSION(otherLength, setOtherLength, 13)
MV_TRUCK_DIMENSION(width, setWidth, 14)
MV_TRUCK_DIMENSION(height, setHeight, 15)

- (RouteComputeMode::Ptr)generateSdkRoutingMode
{
    const RouteComputeMode::Ptr mode = [super generateSdkRoutingMode];
    for (int kind = 0; kind < kDimensions; ++kind)
    {
        if (!(_dimensions[kind] > 0.0))
            continue;
        const auto restriction = static_cast<EVehicleRestrictions>(kind);
        mode->RemoveDimensionalRestrictionOption(restriction);
        mode->AddDimensionalRestrictionOption(restriction, Stored(kind, _dimensions[kind]));
    }
    return mode;
}

- (NSString*)debugDescription
{
    NSMutableString* const dimensions = [NSMutableString string];
    for (int kind = 0; kind < kDimensions; ++kind)
        [dimensions appendFormat:@"%@%s: %f", kind == 0 ? @"" : @", ", kNames[kind], _dimensions[kind]];
    return [NSString stringWithFormat:@"%@\nTruckProperties: %@\n", [super debugDescription], dimensions];
}

@end
