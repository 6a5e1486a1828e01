#import "ObjC/MapView/ViewObject/MVViewObject.h"

#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSString.h>

namespace
{
NSString* const kBaseTypeNames[] = {@"MVViewObjectTypeScreen", @"MVViewObjectTypeMap", @"MVViewObjectTypeProxy"};
}  // namespace

@implementation MVViewObject

- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate baseType:(MVViewObjectType)baseType
{
    if (!(self = [super init]))
        return nil;
    _coordinate = [coordinate retain];
    _baseType = baseType;
    return self;
}

- (void)dealloc
{
    [_coordinate release];
    [super dealloc];
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (MVViewObjectType)baseType
{
    return _baseType;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    MVViewObject* const object = [[self class] cast:other];
    if (object == nil || object->_baseType != _baseType)
        return NO;
    return _coordinate == nil ? object->_coordinate == nil : [_coordinate isEqual:object->_coordinate];
}

- (NSUInteger)hash
{
    return static_cast<NSUInteger>(_baseType) ^ (_coordinate != nil ? [_coordinate hash] : 0);
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nCoordinate {%@}\nBaseType: %@\n", [_coordinate debugDescription],
                                      [MVViewObject baseTypeToString:_baseType]];
}

+ (NSString*)baseTypeToString:(MVViewObjectType)baseType
{
    return baseType >= 0 && baseType < static_cast<NSInteger>(sizeof(kBaseTypeNames) / sizeof(kBaseTypeNames[0]))
               ? kBaseTypeNames[baseType]
               : nil;
}

@end
