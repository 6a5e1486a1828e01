#import "ObjC/MapView/MVMapView+ObjectsAtPoint.h"

#import "ObjC/MapView/Internal/MVMapViewInternal.h"
#import "ObjC/Places/Values/MVCityObject.h"
#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Places/Values/MVRadarObject.h"
#import "UIKit/UIScreen.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSException.h>

#include "Core/Map/Objects/MapObject.h"
#include "Core/Places/PickedObjects/ProxyObjects.h"
#include "Core/Private/PermanentSignals.h"
#include "Core/Private/SignalToLambda.h"
#include "Dispatch/Dispatch.h"

#include <limits>

namespace
{
using Morva::Map::ViewObject;
using Objects = std::vector<std::shared_ptr<ViewObject>>;

int Pixel(CGFloat pixels)
{
    return pixels > std::numeric_limits<int>::min() && pixels < std::numeric_limits<int>::max()
               ? static_cast<int>(pixels)
               : 0;
}

// The view kept until the lookup has answered. Let go by autorelease: the last hold may go inside the emission of
// the view's own signal, which the view's deallocation would destroy under it.
struct HeldView
{
    explicit HeldView(MVMapView* held) : view([held retain]) {}
    ~HeldView() { [view autorelease]; }
    HeldView(const HeldView&) = delete;
    HeldView& operator=(const HeldView&) = delete;

    MVMapView* const view;
};

MVGeoCoordinate* CoordinateOf(const ViewObject& object)
{
    return object.coordinates.IsValidGeo()
               ? [[[MVGeoCoordinate alloc] initWithSdkCoordinate:object.coordinates] autorelease]
               : nil;
}

MVViewObject* ProxyOf(const ViewObject& object)
{
    using namespace Morva::Places;
    const auto* const proxy = dynamic_cast<const ProxyObject*>(&object);
    const auto* const poi = dynamic_cast<const PoiObject*>(&object);
    const auto* const city = dynamic_cast<const CityObject*>(&object);
    const auto* const camera = dynamic_cast<const SpeedCamObject*>(&object);
    if (proxy != nullptr && proxy->proxyType == EProxyObjectType::Poi && poi != nullptr)
        return [[[MVPoiObject alloc] initWithSdkPoi:*poi] autorelease];
    if (proxy != nullptr && proxy->proxyType == EProxyObjectType::City && city != nullptr)
        return [[[MVCityObject alloc] initWithSdkCityObject:*city] autorelease];
    if (proxy != nullptr && proxy->proxyType == EProxyObjectType::Radar && camera != nullptr)
        return [[[MVRadarObject alloc] initWithSdkRadarObject:*camera] autorelease];
    [NSException raise:NSInvalidArgumentException format:@"Unknown EProxyObjectType!"];
    return nil;
}
}  // namespace

@implementation MVMapView (ObjectsAtPoint)

- (MVAsyncTask*)objectsAtPoint:(CGPoint)point withCompletion:(const MVMapObjectsCompletion&)completion
{
    if (_mapView == nullptr)
    {
        dispatch_async(dispatch_get_main_queue(),
                       [completion]
                       {
                           if (completion)
                               completion([NSArray array]);
                       });
        return [[[MVAsyncTask alloc] initWithOperationId:0] autorelease];
    }
    const CGFloat scale = [[UIScreen mainScreen] scale];
    const unsigned int operation = _mapView->ObjectsAtPoint(Pixel(point.x * scale), Pixel(point.y * scale));
    const auto held = std::make_shared<HeldView>(self);
    const std::weak_ptr<MVMapViewLookups> lookups = _lookups;
    const auto receiver = std::make_shared<Morva::PermanentSignals::Slot*>(nullptr);
    std::function<bool(unsigned int, const Objects&)> heard = [=](unsigned int emitted, const Objects& objects)
    {
        if (emitted != operation)
            return false;
        if (const std::shared_ptr<MVMapViewLookups> pending = lookups.lock())
            pending->receivers.erase(*receiver);
        NSArray* const found = [held->view convertSdkObjects:objects];
        if (completion)
            completion(found);
        return true;
    };
    auto* const listening =
        new Morva::SignalToLambda<unsigned int, const Objects&>(std::move(heard), _mapView->ObjectsAtPointResult);
    *receiver = listening;
    _lookups->receivers.insert(listening);
    Morva::PermanentSignals::AddSlot(listening);
    return [[[MVAsyncTask alloc] initWithOperationId:operation] autorelease];
}

- (NSArray*)convertSdkObjects:(const std::vector<std::shared_ptr<Morva::Map::ViewObject>>&)objects
{
    NSMutableArray* const converted = [NSMutableArray arrayWithCapacity:objects.size()];
    for (const std::shared_ptr<ViewObject>& object : objects)
    {
        if (!object)
            continue;
        MVViewObject* made = nil;
        switch (object->baseKind)
        {
        case ViewObject::kProxyObject:
            made = ProxyOf(*object);
            break;
        case ViewObject::kScreenPoint:
            made = [[[MVViewObject alloc] initWithCoordinate:CoordinateOf(*object)
                                                    baseType:MVViewObjectTypeScreen] autorelease];
            break;
        case ViewObject::kMapObject:
            if (const auto* const reported = dynamic_cast<const Morva::Map::MapObject*>(object.get()))
                made = [self mapObjectReportedAs:*reported];
            break;
        default:
            break;
        }
        if (made != nil)
            [converted addObject:made];
    }
    return [NSArray arrayWithArray:converted];
}

@end

@implementation MVMapView (ObjectsAtPointInternal)

- (MVMapObject*)mapObjectReportedAs:(const Morva::Map::MapObject&)reported
{
    for (NSUInteger i = 0; i < [_mapObjects count]; ++i)
    {
        MVMapObject* const object = [_mapObjects objectAtIndex:i];
        const Morva::Map::MapObject* const wrapped = [object sdkMapObject];
        if (wrapped != nullptr && wrapped->type == reported.type && wrapped->identifier == reported.identifier)
            return object;
    }
    return nil;
}

- (void)setupLookups
{
    _lookups = std::make_shared<MVMapViewLookups>();
}

- (void)dropLookups
{
    // The receivers go; the view's map view, whose reports they wait for, goes next.
    const std::unordered_set<Morva::PermanentSignals::Slot*> receivers = std::move(_lookups->receivers);
    _lookups->receivers.clear();
    Morva::PermanentSignals::RemoveAndDestroySlots(receivers);
}

@end
