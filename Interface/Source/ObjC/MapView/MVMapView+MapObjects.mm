#import "ObjC/MapView/MVMapView+MapObjects.h"

#import "ObjC/MapView/Internal/MVMapViewInternal.h"
#import "ObjC/MapView/Objects/MVMapCircle.h"
#import "ObjC/MapView/Objects/MVMapMarker.h"
#import "ObjC/MapView/Objects/MVMapPolyline.h"
#import "ObjC/MapView/Objects/MVMapRoute.h"
#import "ObjC/MapView/Objects/MVMapRouteLabel.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSException.h>
#import <Foundation/NSString.h>

#include "Core/Map/Model/MapModel.h"

#include <exception>
#include <type_traits>

namespace
{
using Morva::Map::EMapObjectResult;

// The call with the wrapped object as the Morva:: kind of the object's exact class; false, calling nothing, for any
// other class (a subclass of one of them included).
template <class Call> bool AsItsKind(MVMapObject* object, Morva::Map::MapObject& wrapped, Call&& call)
{
    const Class kind = [object class];
    if (kind == [MVMapMarker class])
        call(static_cast<Morva::Map::MapMarker&>(wrapped));
    else if (kind == [MVMapRoute class])
        call(static_cast<Morva::Map::MapRoute&>(wrapped));
    else if (kind == [MVMapCircle class])
        call(static_cast<Morva::Map::MapCircle&>(wrapped));
    else if (kind == [MVMapPolyline class])
        call(static_cast<Morva::Map::MapPolyline&>(wrapped));
    else if (kind == [MVMapRouteLabel class])
        call(static_cast<Morva::Map::MapSmartLabel&>(wrapped));
    else
        return false;
    return true;
}

bool IsHandled(MVMapObject* object)
{
    const Class kind = [object class];
    return kind == [MVMapMarker class] || kind == [MVMapRoute class] || kind == [MVMapCircle class] ||
           kind == [MVMapPolyline class] || kind == [MVMapRouteLabel class];
}

// No C++ exception leaves for the application: the engine's refusal stands for one.
template <class Call> EMapObjectResult ModelAnswer(Call&& call)
{
    try
    {
        return call();
    }
    catch (const std::exception&)
    {
        return EMapObjectResult::Refused;
    }
}
}  // namespace

@implementation MVMapView (MapObjects)

- (BOOL)showsObjectElsewhere:(MVMapObject*)object
{
    NSArray* const views = [MVMapView allMapViews];
    for (NSUInteger i = 0; i < [views count]; ++i)
    {
        MVMapView* const view = [views objectAtIndex:i];
        if (view != self && [view->_mapObjects indexOfObjectIdenticalTo:object] != NSNotFound)
            return YES;
    }
    return NO;
}

- (MVMapObjectResult)addMapObject:(MVMapObject*)object
{
    Morva::Map::MapObject* const wrapped = object != nil ? [object sdkMapObject] : nullptr;
    if (wrapped == nullptr || _mapView == nullptr)
        return MVMapObjectResultNoMapView;
    if (!IsHandled(object))
        [NSException raise:@"AddMapObject - unhandled MVMapObject" format:@"class - %@", [object class]];
    // Its identifier there would name another object of this view's model.
    if ([self showsObjectElsewhere:object])
        return MVMapObjectResultNotFound;
    const BOOL listed = [_mapObjects indexOfObjectIdenticalTo:object] != NSNotFound;
    if (!listed)
    {
        // An object on no view is added anew, whatever identifier it was left with.
        wrapped->identifier = 0;
        [_mapObjects addObject:object];
    }
    Morva::Map::MapModel& model = *_mapView->GetMapModel();
    EMapObjectResult result = EMapObjectResult::Refused;
    AsItsKind(object, *wrapped, [&](auto& typed) { result = ModelAnswer([&] { return model.AddObjectImpl(typed); }); });
    // What is not on the map is not listed: a pick could otherwise find it by an identifier it does not hold.
    if (result != EMapObjectResult::Success && !listed)
    {
        wrapped->identifier = 0;
        [_mapObjects removeObjectIdenticalTo:object];
    }
    return [MVMapView sdkMapObjectResultToResult:result];
}

- (MVMapObjectResult)removeMapObject:(MVMapObject*)object
{
    if (_mapView == nullptr)
        return MVMapObjectResultNoMapView;
    const BOOL listed = [_mapObjects indexOfObjectIdenticalTo:object] != NSNotFound;
    if (listed)
        [_mapObjects removeObjectIdenticalTo:object];
    if (object != nil && !IsHandled(object))
        [NSException raise:@"RemoveMapObject - unhandled MVMapObject" format:@"class - %@", [object class]];
    Morva::Map::MapObject* const wrapped = object != nil ? [object sdkMapObject] : nullptr;
    if (wrapped == nullptr)
        return MVMapObjectResultNoMapView;
    // An object this view does not hold: its identifier, if any, is another view's.
    if (!listed)
        return MVMapObjectResultNotFound;
    Morva::Map::MapModel& model = *_mapView->GetMapModel();
    EMapObjectResult result = EMapObjectResult::Refused;
    AsItsKind(object, *wrapped,
              [&](auto& typed)
              {
                  using Kind = std::remove_reference_t<decltype(typed)>;
                  result = ModelAnswer([&] { return model.ClearObjectImpl(typed.identifier, typename Kind::Tag{}); });
              });
    if (result == EMapObjectResult::Success)
        wrapped->identifier = 0;
    return [MVMapView sdkMapObjectResultToResult:result];
}

- (MVMapObjectResult)addMapObjects:(NSArray*)objects
{
    if (_mapView == nullptr)
        return MVMapObjectResultNoMapView;
    for (NSUInteger i = 0; i < [objects count]; ++i)
        if (const MVMapObjectResult result = [self addMapObject:[objects objectAtIndex:i]];
            result != MVMapObjectResultSuccess)
            return result;
    return MVMapObjectResultSuccess;
}

- (MVMapObjectResult)removeMapObjects:(NSArray*)objects
{
    if (_mapView == nullptr)
        return MVMapObjectResultNoMapView;
    for (NSUInteger i = 0; i < [objects count]; ++i)
        if (const MVMapObjectResult result = [self removeMapObject:[objects objectAtIndex:i]];
            result != MVMapObjectResultSuccess)
            return result;
    return MVMapObjectResultSuccess;
}

- (NSArray*)allMapObjects
{
    return [NSArray arrayWithArray:_mapObjects];
}

- (BOOL)addMapMarkersCluster:(MVMapMarkersCluster*)cluster
{
    if (_mapView == nullptr || cluster == nil)
        return NO;
    MVMapView* const shownOn = [cluster mapView];
    if (shownOn != nil && shownOn != self)
        return NO;
    Morva::Map::ClusterLayer& layer = *[cluster sdkCluster];
    if (shownOn == nil)
        layer.identifier = 0;
    Morva::Map::MapModel& model = *_mapView->GetMapModel();
    if (ModelAnswer([&] { return model.AddObjectImpl(layer); }) != EMapObjectResult::Success)
        return NO;
    [cluster setMapView:self];
    if ([_markersClusters indexOfObjectIdenticalTo:cluster] == NSNotFound)
        [_markersClusters addObject:cluster];
    return YES;
}

- (BOOL)removeMapMarkersCluster:(MVMapMarkersCluster*)cluster
{
    if (_mapView == nullptr || cluster == nil || [cluster mapView] != self)
        return NO;
    Morva::Map::ClusterLayer& layer = *[cluster sdkCluster];
    Morva::Map::MapModel& model = *_mapView->GetMapModel();
    if (ModelAnswer([&] { return model.ClearObjectImpl(layer.identifier, Morva::Map::ClusterLayer::Tag{}); }) !=
        EMapObjectResult::Success)
        return NO;
    layer.identifier = 0;
    [cluster setMapView:nil];
    [_markersClusters removeObjectIdenticalTo:cluster];
    return YES;
}

- (NSArray*)mapMarkersClusters
{
    return [NSArray arrayWithArray:_markersClusters];
}

+ (MVMapObjectResult)sdkMapObjectResultToResult:(Morva::Map::EMapObjectResult)result
{
    switch (result)
    {
    case EMapObjectResult::Success:
        return MVMapObjectResultSuccess;
    case EMapObjectResult::NotFound:
        return MVMapObjectResultNotFound;
    case EMapObjectResult::NoEngineModel:
        return MVMapObjectResultNoMapView;
    default:
        return MVMapObjectResultRefused;
    }
}

@end

@implementation MVMapView (MapObjectsInternal)

- (void)setupMapObjects
{
    _mapObjects = [[NSMutableArray alloc] init];
    _markersClusters = [[NSMutableArray alloc] init];
}

- (void)takeMapObjectsOff
{
    for (NSUInteger i = 0; i < [_mapObjects count]; ++i)
        if (Morva::Map::MapObject* const wrapped = [[_mapObjects objectAtIndex:i] sdkMapObject])
            wrapped->identifier = 0;
    for (NSUInteger i = 0; i < [_markersClusters count]; ++i)
    {
        MVMapMarkersCluster* const cluster = [_markersClusters objectAtIndex:i];
        [cluster sdkCluster]->identifier = 0;
        [cluster setMapView:nil];
    }
    [_mapObjects removeAllObjects];
    [_markersClusters removeAllObjects];
}

- (void)releaseMapObjects
{
    [self takeMapObjectsOff];
    [_mapObjects release];
    _mapObjects = nil;
    [_markersClusters release];
    _markersClusters = nil;
}

@end
