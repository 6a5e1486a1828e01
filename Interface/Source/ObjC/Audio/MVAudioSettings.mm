#import "ObjC/Audio/MVAudioSettings.h"

#import "ObjC/Private/ValueClasses.h"

#include "Core/Audio/AudioSettings.h"

namespace
{
using Morva::Audio::AudioSettings;
using Morva::Audio::DistanceUnits;

AudioSettings& Settings()
{
    return *AudioSettings::SharedAudioSettings();
}
}  // namespace

@implementation MVAudioSettings

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _speedCameraWarning = [MVSpeedCameraAudioWarningSettings new];
    _dangerTurnWarning = [MVDangerTurnAudioWarningSettings new];
    _speedLimitWarning = [MVSpeedLimitAudioWarningSettings new];
    _railwayCrossingWarning = [MVRailwayCrossingAudioWarningSettings new];
    _trafficWarning = [MVTrafficAudioWarningSettings new];
    _betterRouteWarning = [MVBetterRouteAudioWarningSettings new];
    _parkingWarning = [MVParkingAudioWarningSettings new];
    return self;
}

- (void)dealloc
{
    [_speedCameraWarning release];
    [_dangerTurnWarning release];
    [_speedLimitWarning release];
    [_railwayCrossingWarning release];
    [_trafficWarning release];
    [_betterRouteWarning release];
    [_parkingWarning release];
    [super dealloc];
}

- (MVSpeedCameraAudioWarningSettings*)speedCameraWarning
{
    return _speedCameraWarning;
}

- (MVDangerTurnAudioWarningSettings*)dangerTurnWarning
{
    return _dangerTurnWarning;
}

- (MVSpeedLimitAudioWarningSettings*)speedLimitWarning
{
    return _speedLimitWarning;
}

- (MVRailwayCrossingAudioWarningSettings*)railwayCrossingWarning
{
    return _railwayCrossingWarning;
}

- (MVTrafficAudioWarningSettings*)trafficWarning
{
    return _trafficWarning;
}

- (MVBetterRouteAudioWarningSettings*)betterRouteWarning
{
    return _betterRouteWarning;
}

- (MVParkingAudioWarningSettings*)parkingWarning
{
    return _parkingWarning;
}

- (BOOL)readRoadNumbers
{
    return Settings().GetReadRoadNumbers();
}

- (void)setReadRoadNumbers:(BOOL)read
{
    Settings().SetReadRoadNumbers(read);
}

- (BOOL)readRoadNames
{
    return Settings().GetReadRoadNames();
}

- (void)setReadRoadNames:(BOOL)read
{
    Settings().SetReadRoadNames(read);
}

- (BOOL)readCityNames
{
    return Settings().GetReadCityNames();
}

- (void)setReadCityNames:(BOOL)read
{
    Settings().SetReadCityNames(read);
}

- (MVAudioDistanceUnits)unitSettings
{
    const DistanceUnits units = Settings().GetUnitSettings();
    return units == DistanceUnits::MilesYards  ? MVAudioDistanceUnitsMilesYards
           : units == DistanceUnits::MilesFeet ? MVAudioDistanceUnitsMilesFeet
                                               : MVAudioDistanceUnitsKilometers;
}

- (void)setUnitSettings:(MVAudioDistanceUnits)units
{
    Settings().SetUnitSettings(units == MVAudioDistanceUnitsMilesYards  ? DistanceUnits::MilesYards
                               : units == MVAudioDistanceUnitsMilesFeet ? DistanceUnits::MilesFeet
                                                                        : DistanceUnits::Kilometers);
}

- (NSUInteger)goAlongDistance
{
    return static_cast<NSUInteger>(static_cast<NSInteger>(Settings().GetGoAlongDistance()));
}

- (void)setGoAlongDistance:(NSUInteger)distance
{
    Settings().SetGoAlongDistance(ObjCPrivate::HeldToInt32(distance));
}

- (NSUInteger)immediatelyDistance
{
    return static_cast<NSUInteger>(static_cast<NSInteger>(Settings().GetImmediatelyDistance()));
}

- (void)setImmediatelyDistance:(NSUInteger)distance
{
    Settings().SetImmediatelyDistance(ObjCPrivate::HeldToInt32(distance));
}

- (void)resetToDefault
{
    Settings().ResetToDefault();
}

@end
