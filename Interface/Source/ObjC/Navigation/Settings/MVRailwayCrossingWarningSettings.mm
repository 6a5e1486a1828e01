#import "ObjC/Navigation/Settings/MVRailwayCrossingWarningSettings.h"

#import "ObjC/Navigation/Settings/Internal/WarningsSettingsAccess.h"

using Morva::Navigation::WarningsSettings;

@implementation MVRailwayCrossingWarningSettings

- (NSUInteger)searchDistance
{
    return ObjCNavigation::UnsignedSetting(&WarningsSettings::GetRailwaycrossingSearchDistance, "searchDistance");
}

- (void)setSearchDistance:(NSUInteger)searchDistance
{
    ObjCNavigation::SetUnsignedSetting(&WarningsSettings::SetRailwaycrossingSearchDistance, searchDistance,
                                       "setSearchDistance:");
}

@end
