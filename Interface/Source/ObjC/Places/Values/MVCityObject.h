#pragma once

// A city label picked on a map view: its position, its id, and its name once the places have loaded it. Any thread.

#import "ObjC/MapView/ViewObject/MVProxyObject.h"

#include "Core/Places/PickedObjects/ProxyObjects.h"
#include "Core/Values/ObjectId.h"

@class NSString;

@interface MVCityObject : MVProxyObject
{
    Morva::ObjectId _cityId;
    NSString* _name;
}

// The coordinate only when the picked city's position is valid (else nil); the id's bytes copied.
- (instancetype)initWithSdkCityObject:(const Morva::Places::CityObject&)city;

// Copies of the bytes, in and out.
- (Morva::ObjectId)cityId;
- (void)setCityId:(const Morva::ObjectId&)cityId;
- (NSString*)name;
- (void)setName:(NSString*)name;
// "\nCoordinate: {...}\nName: ...\n"
- (NSString*)debugDescription;
@end
