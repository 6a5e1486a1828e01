#import "ObjC/MapView/MVMapView+Skins.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSException.h>
#import <Foundation/NSString.h>
#import <Foundation/NSValue.h>

#include <array>
#include <string>
#include <vector>

namespace
{
using Morva::Map::EGeometryGroup;
using Morva::Map::EWarningsType;

// By MVMapLayerCategory value.
constexpr std::array kCategoryGroups{
    EGeometryGroup::AddressPoint, EGeometryGroup::CityCenter,  EGeometryGroup::Country,    EGeometryGroup::Borders,
    EGeometryGroup::Area,         EGeometryGroup::City2D,      EGeometryGroup::Collections, EGeometryGroup::Globe,
    EGeometryGroup::Junctions,    EGeometryGroup::LandMark,    EGeometryGroup::MapObjects, EGeometryGroup::Pois,
    EGeometryGroup::Roads,        EGeometryGroup::Route,       EGeometryGroup::Sky,        EGeometryGroup::SpeedCams,
    EGeometryGroup::SmartLabel,   EGeometryGroup::Terrain,     EGeometryGroup::Traffic,    EGeometryGroup::Vehicle,
};

// By MVMapLayerCategory value after the layers.
constexpr std::array kCategoryWarnings{EWarningsType::SpeedLimit, EWarningsType::SpeedCam, EWarningsType::Turn};

NSArray* Names(const std::vector<std::string>& names)
{
    NSMutableArray* const result = [NSMutableArray arrayWithCapacity:names.size()];
    for (const std::string& name : names)
        [result addObject:[NSString stringWithUTF8String:name.c_str()]];
    return [NSArray arrayWithArray:result];
}
}  // namespace

@implementation MVMapView (Skins)

- (NSArray*)availableSkins
{
    return Names(_mapView != nullptr ? _mapView->EnumerateSkins() : std::vector<std::string>{});
}

- (NSArray*)activeSkins
{
    return Names(_mapView != nullptr ? _mapView->GetActiveSkin() : std::vector<std::string>{});
}

- (void)setActiveSkins:(NSArray*)skins
{
    std::vector<std::string> names;
    names.reserve([skins count]);
    for (NSUInteger i = 0; i < [skins count]; ++i)
        names.emplace_back([[skins objectAtIndex:i] UTF8String]);
    if (_mapView != nullptr)
        _mapView->SetActiveSkin(names);
}

- (void)setVisibility:(BOOL)visible forMapLayerCategories:(NSArray*)categories
{
    for (NSUInteger i = 0; i < [categories count]; ++i)
    {
        const NSInteger category = [[categories objectAtIndex:i] integerValue];
        const auto layers = static_cast<NSInteger>(kCategoryGroups.size());
        if (category < 0 || category >= layers + static_cast<NSInteger>(kCategoryWarnings.size()))
            [NSException raise:NSInternalInconsistencyException
                        format:@"Unhandled MVMapLayerCategory value - %lu", static_cast<unsigned long>(category)];
        if (_mapView == nullptr)
            continue;
        if (category < layers)
            _mapView->ToggleGeometryGroup(kCategoryGroups[static_cast<std::size_t>(category)], visible);
        else
            _mapView->ToggleWarnings(kCategoryWarnings[static_cast<std::size_t>(category - layers)], visible);
    }
}

- (MVMapPositionIndicator*)positionIndicator
{
    return _positionIndicator;
}

@end
