#import "ObjC/Navigation/Settings/MVDirectionSettings.h"

#import "ObjC/Navigation/Settings/Internal/WarningsSettingsAccess.h"

using Morva::Navigation::WarningsSettings;

@implementation MVDirectionSettings

- (NSUInteger)nextDirectionDistance
{
    return ObjCNavigation::UnsignedSetting(&WarningsSettings::GetNextDirectionDistance, "nextDirectionDistance");
}

- (void)setNextDirectionDistance:(NSUInteger)nextDirectionDistance
{
    ObjCNavigation::SetUnsignedSetting(&WarningsSettings::SetNextDirectionDistance, nextDirectionDistance,
                                       "setNextDirectionDistance:");
}

@end
