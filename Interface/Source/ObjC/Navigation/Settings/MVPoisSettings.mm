#import "ObjC/Navigation/Settings/MVPoisSettings.h"

#import "ObjC/Navigation/Settings/Internal/WarningsSettingsAccess.h"

using Morva::Navigation::WarningsSettings;

@implementation MVPoisSettings

- (NSUInteger)maxDistance
{
    return ObjCNavigation::UnsignedSetting(&WarningsSettings::GetSearchPoisMaxDistance, "maxDistance");
}

- (void)setMaxDistance:(NSUInteger)maxDistance
{
    ObjCNavigation::SetUnsignedSetting(&WarningsSettings::SetSearchPoisMaxDistance, maxDistance, "setMaxDistance:");
}

@end
