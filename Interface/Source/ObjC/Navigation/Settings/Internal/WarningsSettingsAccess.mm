#import "ObjC/Navigation/Settings/Internal/WarningsSettingsAccess.h"

#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSValue.h>

#include "Core/Navigation/NavigationManagerServiceLocator.h"
#include "Core/Routing/WholeUnits.h"

#include "Root/Source/Log/Log.h"

#include <cstdint>
#include <memory>

namespace ObjCNavigation
{
namespace
{
using Morva::Navigation::WarningsSettings;

// The manager held while its settings are used; null, logged, while the framework does not run.
std::shared_ptr<Morva::Navigation::NavigationManager> Manager(const char* what)
{
    std::shared_ptr<Morva::Navigation::NavigationManager> manager =
        Morva::Navigation::NavigationManagerServiceLocator::Shared();
    if (manager == nullptr || manager->m_settings == nullptr)
    {
        MORVA_LOG(Error) << "No navigation manager for " << what << " (the framework does not run)";
        return nullptr;
    }
    return manager;
}
}  // namespace

NSUInteger UnsignedSetting(Getter get, const char* what)
{
    const auto manager = Manager(what);
    return manager != nullptr ? static_cast<NSUInteger>(static_cast<NSInteger>((*manager->m_settings.*get)())) : 0;
}

void SetUnsignedSetting(Setter set, NSUInteger value, const char* what)
{
    if (const auto manager = Manager(what))
        (*manager->m_settings.*set)(ObjCPrivate::HeldToInt32(value));
}

double DoubleSetting(Getter get, const char* what)
{
    const auto manager = Manager(what);
    return manager != nullptr ? static_cast<double>((*manager->m_settings.*get)()) : 0.0;
}

void SetDoubleSetting(Setter set, double value, const char* what)
{
    if (const auto manager = Manager(what))
        (*manager->m_settings.*set)(Morva::Router::TruncatedToInt32(value));
}

NSArray* CategoriesSetting(CategoriesGetter get, const char* what)
{
    NSMutableArray* const categories = [NSMutableArray array];
    if (const auto manager = Manager(what))
        for (const Morva::Places::EPoiCategory category : (*manager->m_settings.*get)())
            [categories addObject:[NSNumber numberWithInteger:[MVPoiObject poiCategoryFromSdkCategory:category]]];
    return categories;
}

void SetCategoriesSetting(CategoriesSetter set, NSArray* categories, const char* what)
{
    const auto manager = Manager(what);
    if (manager == nullptr)
        return;
    std::vector<Morva::Places::EPoiCategory> sdk;
    for (NSUInteger i = 0; i < [categories count]; ++i)
        sdk.push_back([MVPoiObject
            sdkPoiCategoryFromMVPoiCategory:static_cast<MVPoiCategory>([[categories objectAtIndex:i] integerValue])]);
    (*manager->m_settings.*set)(sdk);
}

void ResetSettings()
{
    if (const auto manager = Manager("resetToDefault"))
        manager->m_settings->ResetToDefault();
}
}  // namespace ObjCNavigation
