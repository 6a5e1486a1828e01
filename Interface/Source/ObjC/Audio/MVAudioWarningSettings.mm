#import "ObjC/Audio/MVAudioWarningSettings.h"

#import <Foundation/NSException.h>

#include "Core/Audio/AudioSettings.h"

#include <string>

using Morva::Audio::AudioSettings;

// Where a warning's three values are in the framework's settings.
struct MVWarningAccessors
{
    std::string (AudioSettings::*sound)() const;
    void (AudioSettings::*setSound)(const std::string&);
    std::string (AudioSettings::*text)() const;
    void (AudioSettings::*setText)(const std::string&);
    int (AudioSettings::*mode)() const;
    void (AudioSettings::*setMode)(int);
};

namespace
{
const MVWarningAccessors kSpeedCamera = {&AudioSettings::GetSpeedCamWarnSound,   &AudioSettings::SetSpeedCamWarnSound,
                                         &AudioSettings::GetTTSSpeedCamWarnText, &AudioSettings::SetTTSSpeedCamWarnText,
                                         &AudioSettings::GetSpeedCamFlag,        &AudioSettings::SetSpeedCamFlag};
const MVWarningAccessors kDangerTurn = {
    &AudioSettings::GetDangerTurnNotifSound,   &AudioSettings::SetDangerTurnNotifSound,
    &AudioSettings::GetTTSDangerTurnNotifText, &AudioSettings::SetTTSDangerTurnNotifText,
    &AudioSettings::GetDangerTurnNotifFlag,    &AudioSettings::SetDangerTurnNotifFlag};
const MVWarningAccessors kSpeedLimit = {&AudioSettings::GetSpeedLimWarnSound,   &AudioSettings::SetSpeedLimWarnSound,
                                        &AudioSettings::GetTTSSpeedLimWarnText, &AudioSettings::SetTTSSpeedLimWarnText,
                                        &AudioSettings::GetSpeedLimitFlag,      &AudioSettings::SetSpeedLimitFlag};
const MVWarningAccessors kRailwayCrossing = {
    &AudioSettings::GetWarnNearRailSound,   &AudioSettings::SetWarnNearRailSound,
    &AudioSettings::GetTTSWarnNearRailText, &AudioSettings::SetTTSWarnNearRailText,
    &AudioSettings::GetWarnNearRailFlag,    &AudioSettings::SetWarnNearRailFlag};
const MVWarningAccessors kTraffic = {&AudioSettings::GetTrafficNotifSound,   &AudioSettings::SetTrafficNotifSound,
                                     &AudioSettings::GetTTSTrafficNotifText, &AudioSettings::SetTTSTrafficNotifText,
                                     &AudioSettings::GetTrafficNotifFlag,    &AudioSettings::SetTrafficNotifFlag};
const MVWarningAccessors kBetterRoute = {
    &AudioSettings::GetScoutRouteNotifSound,   &AudioSettings::SetScoutRouteNotifSound,
    &AudioSettings::GetTTSScoutRouteNotifText, &AudioSettings::SetTTSScoutRouteNotifText,
    &AudioSettings::GetScoutRouteNotifFlag,    &AudioSettings::SetScoutRouteNotifFlag};
const MVWarningAccessors kParking = {&AudioSettings::GetLastMileNotifSound,   &AudioSettings::SetLastMileNotifSound,
                                     &AudioSettings::GetTTSLastMileNotifText, &AudioSettings::SetTTSLastMileNotifText,
                                     &AudioSettings::GetLastMileNotifFlag,    &AudioSettings::SetLastMileNotifFlag};

AudioSettings& Settings()
{
    return *AudioSettings::SharedAudioSettings();
}

// The warning's accessors; the abstract base has none and raises, naming the method.
const MVWarningAccessors& Of(const MVWarningAccessors* accessors, const char* method)
{
    if (accessors == nullptr)
        [NSException raise:NSInvalidArgumentException format:@"%s must be overridden in a subclass/category", method];
    return *accessors;
}

std::string Text(NSString* text)
{
    return text != nil ? std::string([text UTF8String]) : std::string();
}
}  // namespace

@interface MVAudioWarningSettings ()
- (instancetype)initWithAccessors:(const struct MVWarningAccessors*)accessors;
@end

@implementation MVAudioWarningSettings

- (instancetype)initWithAccessors:(const struct MVWarningAccessors*)accessors
{
    if ((self = [super init]))
        _accessors = accessors;
    return self;
}

- (NSString*)warningSoundPath
{
    return [NSString stringWithUTF8String:(Settings().*Of(_accessors, __PRETTY_FUNCTION__).sound)().c_str()];
}

- (void)setWarningSoundPath:(NSString*)path
{
    (Settings().*Of(_accessors, __PRETTY_FUNCTION__).setSound)(Text(path));
}

- (NSString*)ttsText
{
    return [NSString stringWithUTF8String:(Settings().*Of(_accessors, __PRETTY_FUNCTION__).text)().c_str()];
}

- (void)setTtsText:(NSString*)text
{
    (Settings().*Of(_accessors, __PRETTY_FUNCTION__).setText)(Text(text));
}

- (NSInteger)mode
{
    return (Settings().*Of(_accessors, __PRETTY_FUNCTION__).mode)();
}

- (void)setMode:(NSInteger)mode
{
    (Settings().*Of(_accessors, __PRETTY_FUNCTION__).setMode)(static_cast<int>(mode));
}

@end

@implementation MVSpeedCameraAudioWarningSettings
- (instancetype)init
{
    return [super initWithAccessors:&kSpeedCamera];
}
@end

@implementation MVDangerTurnAudioWarningSettings
- (instancetype)init
{
    return [super initWithAccessors:&kDangerTurn];
}

- (double)dangerTurnEasyAngle
{
    return Settings().GetDangerTurnTypeEasy();
}

- (void)setDangerTurnEasyAngle:(double)angle
{
    Settings().SetDangerTurnTypeEasy(angle);
}

- (double)dangerTurnMediumAngle
{
    return Settings().GetDangerTurnTypeMedium();
}

- (void)setDangerTurnMediumAngle:(double)angle
{
    Settings().SetDangerTurnTypeMedium(angle);
}

- (double)dangerTurnHardAngle
{
    return Settings().GetDangerTurnTypeHard();
}

- (void)setDangerTurnHardAngle:(double)angle
{
    Settings().SetDangerTurnTypeHard(angle);
}
@end

@implementation MVSpeedLimitAudioWarningSettings
- (instancetype)init
{
    return [super initWithAccessors:&kSpeedLimit];
}
@end

@implementation MVRailwayCrossingAudioWarningSettings
- (instancetype)init
{
    return [super initWithAccessors:&kRailwayCrossing];
}
@end

@implementation MVTrafficAudioWarningSettings
- (instancetype)init
{
    return [super initWithAccessors:&kTraffic];
}
@end

@implementation MVBetterRouteAudioWarningSettings
- (instancetype)init
{
    return [super initWithAccessors:&kBetterRoute];
}
@end

@implementation MVParkingAudioWarningSettings
- (instancetype)init
{
    return [super initWithAccessors:&kParking];
}
@end
