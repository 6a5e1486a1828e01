#import "ObjC/Navigation/Settings/MVSpeedCameraWarningSettings.h"

#import "ObjC/Navigation/Settings/Internal/WarningsSettingsAccess.h"

using Morva::Navigation::WarningsSettings;

@implementation MVSpeedCameraWarningSettings

- (NSUInteger)searchDistanceInCity
{
    return ObjCNavigation::UnsignedSetting(&WarningsSettings::GetRadarSearchDistanceInCity, "searchDistanceInCity");
}

- (void)setSearchDistanceInCity:(NSUInteger)searchDistanceInCity
{
    ObjCNavigation::SetUnsignedSetting(&WarningsSettings::SetRadarSearchDistanceInCity, searchDistanceInCity,
                                       "setSearchDistanceInCity:");
}

- (NSUInteger)searchDistance
{
    return ObjCNavigation::UnsignedSetting(&WarningsSettings::GetRadarSearchDistance, "searchDistance");
}

- (void)setSearchDistance:(NSUInteger)searchDistance
{
    ObjCNavigation::SetUnsignedSetting(&WarningsSettings::SetRadarSearchDistance, searchDistance, "setSearchDistance:");
}

@end
