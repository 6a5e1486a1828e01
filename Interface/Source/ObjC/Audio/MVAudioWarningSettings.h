#pragma once

// The sound, the speech text and the mode of one warning, read and written in the framework's audio settings each
// time they are used; any thread. A mode is a bit set: with 2 a speech voice says the text (when it is not empty)
// instead of the sound; with 4 the voice's own phrase for the warning replaces the text. A sound is a file name of
// the sounds folder; "" or "NONE" plays none.
//
//   [[settings speedCameraWarning] setWarningSoundPath:@"NONE"];
//   [[settings dangerTurnWarning] setDangerTurnMediumAngle:45.0];

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

struct MVWarningAccessors;

// The abstract base of the seven warnings: used itself, its accessors raise NSInvalidArgumentException.
@interface MVAudioWarningSettings : NSObject
{
    const struct MVWarningAccessors* _accessors;
}

- (NSString*)warningSoundPath;
// nil counts as an empty name.
- (void)setWarningSoundPath:(NSString*)path;
- (NSString*)ttsText;
// nil counts as an empty text.
- (void)setTtsText:(NSString*)text;
- (NSInteger)mode;
// Cut to 32 bits.
- (void)setMode:(NSInteger)mode;
@end

@interface MVSpeedCameraAudioWarningSettings : MVAudioWarningSettings
@end

// Its thresholds are the speeds at which a turn counts as easy, medium or hard.
@interface MVDangerTurnAudioWarningSettings : MVAudioWarningSettings
- (double)dangerTurnEasyAngle;
- (void)setDangerTurnEasyAngle:(double)angle;
- (double)dangerTurnMediumAngle;
- (void)setDangerTurnMediumAngle:(double)angle;
- (double)dangerTurnHardAngle;
- (void)setDangerTurnHardAngle:(double)angle;
@end

@interface MVSpeedLimitAudioWarningSettings : MVAudioWarningSettings
@end

@interface MVRailwayCrossingAudioWarningSettings : MVAudioWarningSettings
@end

@interface MVTrafficAudioWarningSettings : MVAudioWarningSettings
@end

// The faster route found while driving.
@interface MVBetterRouteAudioWarningSettings : MVAudioWarningSettings
@end

// The last mile before the destination.
@interface MVParkingAudioWarningSettings : MVAudioWarningSettings
@end
