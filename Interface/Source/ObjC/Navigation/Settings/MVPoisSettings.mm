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

- (NSArray*)categories
{
    return ObjCNavigation::CategoriesSetting(&WarningsSettings::GetSearchPoisCategories, "categories");
}

- (void)setCategories:(NSArray*)categories
{
    ObjCNavigation::SetCategoriesSetting(&WarningsSettings::SetSearchPoisCategories, categories, "setCategories:");
}

@end
