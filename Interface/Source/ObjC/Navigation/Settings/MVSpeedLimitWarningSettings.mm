#import "ObjC/Navigation/Settings/MVSpeedLimitWarningSettings.h"

#import "ObjC/Navigation/Settings/Internal/WarningsSettingsAccess.h"

using Morva::Navigation::WarningsSettings;

@implementation MVSpeedLimitWarningSettings

- (double)speedLimitDiffInCity
{
    return ObjCNavigation::DoubleSetting(&WarningsSettings::GetSpeedLimitDiffInCity, "speedLimitDiffInCity");
}

- (void)setSpeedLimitDiffInCity:(double)speedLimitDiffInCity
{
    ObjCNavigation::SetDoubleSetting(&WarningsSettings::SetSpeedLimitDiffInCity, speedLimitDiffInCity,
                                     "setSpeedLimitDiffInCity:");
}

- (double)speedLimitDiff
{
    return ObjCNavigation::DoubleSetting(&WarningsSettings::GetSpeedLimitDiff, "speedLimitDiff");
}

- (void)setSpeedLimitDiff:(double)speedLimitDiff
{
    ObjCNavigation::SetDoubleSetting(&WarningsSettings::SetSpeedLimitDiff, speedLimitDiff, "setSpeedLimitDiff:");
}

- (NSUInteger)nextSpeedLimitDistance
{
    return ObjCNavigation::UnsignedSetting(&WarningsSettings::GetNextSpeedLimitDistance, "nextSpeedLimitDistance");
}

- (void)setNextSpeedLimitDistance:(NSUInteger)nextSpeedLimitDistance
{
    ObjCNavigation::SetUnsignedSetting(&WarningsSettings::SetNextSpeedLimitDistance, nextSpeedLimitDistance,
                                       "setNextSpeedLimitDistance:");
}

- (NSUInteger)nextSpeedLimitDistanceInCity
{
    return ObjCNavigation::UnsignedSetting(&WarningsSettings::GetNextSpeedLimitDistanceInCity,
                                           "nextSpeedLimitDistanceInCity");
}

- (void)setNextSpeedLimitDistanceInCity:(NSUInteger)nextSpeedLimitDistanceInCity
{
    ObjCNavigation::SetUnsignedSetting(&WarningsSettings::SetNextSpeedLimitDistanceInCity, nextSpeedLimitDistanceInCity,
                                       "setNextSpeedLimitDistanceInCity:");
}

@end
