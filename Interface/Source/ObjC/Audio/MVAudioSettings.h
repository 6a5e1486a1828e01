#pragma once

// The warnings' sounds, texts and modes and the instructions' manner, as the framework holds them: every value is read
// and written there when it is used, so all MVAudioSettings objects show the same values. Any thread. Changes last
// until the process ends; nothing is written back to the settings store.
//
//   MVAudioSettings* settings = [[MVAudioSettings new] autorelease];
//   [settings setUnitSettings:MVAudioDistanceUnitsMilesYards];
//   [[settings speedCameraWarning] setMode:6];

#import <Foundation/NSObject.h>

#import "ObjC/Audio/MVAudioWarningSettings.h"

typedef NS_ENUM(NSInteger, MVAudioDistanceUnits) {
    MVAudioDistanceUnitsMilesYards = 0,
    MVAudioDistanceUnitsKilometers = 1,
    MVAudioDistanceUnitsMilesFeet = 2,
};

@interface MVAudioSettings : NSObject
{
    MVSpeedCameraAudioWarningSettings* _speedCameraWarning;
    MVDangerTurnAudioWarningSettings* _dangerTurnWarning;
    MVSpeedLimitAudioWarningSettings* _speedLimitWarning;
    MVRailwayCrossingAudioWarningSettings* _railwayCrossingWarning;
    MVTrafficAudioWarningSettings* _trafficWarning;
    MVBetterRouteAudioWarningSettings* _betterRouteWarning;
    MVParkingAudioWarningSettings* _parkingWarning;
}

- (MVSpeedCameraAudioWarningSettings*)speedCameraWarning;
- (MVDangerTurnAudioWarningSettings*)dangerTurnWarning;
- (MVSpeedLimitAudioWarningSettings*)speedLimitWarning;
- (MVRailwayCrossingAudioWarningSettings*)railwayCrossingWarning;
- (MVTrafficAudioWarningSettings*)trafficWarning;
- (MVBetterRouteAudioWarningSettings*)betterRouteWarning;
- (MVParkingAudioWarningSettings*)parkingWarning;
- (BOOL)readRoadNumbers;
- (void)setReadRoadNumbers:(BOOL)read;
- (BOOL)readRoadNames;
- (void)setReadRoadNames:(BOOL)read;
- (BOOL)readCityNames;
- (void)setReadCityNames:(BOOL)read;
// Units the framework does not know are kilometres.
- (MVAudioDistanceUnits)unitSettings;
- (void)setUnitSettings:(MVAudioDistanceUnits)units;
// Metres, cut to 32 bits.
- (NSUInteger)goAlongDistance;
- (void)setGoAlongDistance:(NSUInteger)distance;
// Metres, cut to 32 bits: a manoeuvre this close after the current one is said with it.
- (NSUInteger)immediatelyDistance;
- (void)setImmediatelyDistance:(NSUInteger)distance;
// Every sound, mode, speed, switch, unit and distance back to its default; the texts stay.
- (void)resetToDefault;
@end
