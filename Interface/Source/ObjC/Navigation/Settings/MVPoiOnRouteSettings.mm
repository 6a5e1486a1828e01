#import "ObjC/Navigation/Settings/MVPoiOnRouteSettings.h"

#import "ObjC/Navigation/Settings/Internal/WarningsSettingsAccess.h"

using Morva::Navigation::WarningsSettings;

@implementation MVPoiOnRouteSettings

- (NSUInteger)maxCount
{
    return ObjCNavigation::UnsignedSetting(&WarningsSettings::GetSearchPoiOnRouteMaxCount, "maxCount");
}

- (void)setMaxCount:(NSUInteger)maxCount
{
    ObjCNavigation::SetUnsignedSetting(&WarningsSettings::SetSearchPoiOnRouteMaxCount, maxCount, "setMaxCount:");
}

- (NSUInteger)maxDistance
{
    return ObjCNavigation::UnsignedSetting(&WarningsSettings::GetSearchPoiOnRouteMaxDistance, "maxDistance");
}

- (void)setMaxDistance:(NSUInteger)maxDistance
{
    ObjCNavigation::SetUnsignedSetting(&WarningsSettings::SetSearchPoiOnRouteMaxDistance, maxDistance,
                                       "setMaxDistance:");
}

- (NSArray*)categories
{
    return ObjCNavigation::CategoriesSetting(&WarningsSettings::GetSearchPoiOnRouteCategories, "categories");
}

- (void)setCategories:(NSArray*)categories
{
    ObjCNavigation::SetCategoriesSetting(&WarningsSettings::SetSearchPoiOnRouteCategories, categories,
                                         "setCategories:");
}

@end
