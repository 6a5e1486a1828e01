#import "ObjC/MapView/ViewObject/MVProxyObject.h"

#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSString.h>

namespace
{
NSString* const kProxyTypeNames[] = {@"MvProxyObjectTypePoi", @"MvProxyObjectTypeCity", @"MvProxyObjectTypeRadar"};
}  // namespace

@implementation MVProxyObject

- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate type:(MVProxyObjectType)type
{
    if (!(self = [super initWithCoordinate:coordinate baseType:MVViewObjectTypeProxy]))
        return nil;
    _type = type;
    return self;
}

- (MVProxyObjectType)type
{
    return _type;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![super isEqual:other])
        return NO;
    MVProxyObject* const object = [[self class] cast:other];
    return object != nil && object->_type == _type;
}

- (NSUInteger)hash
{
    return [super hash] ^ static_cast<NSUInteger>(_type);
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@Type: %@\n", [super debugDescription],
                                      [MVProxyObject proxyTypeToString:_type]];
}

+ (NSString*)proxyTypeToString:(MVProxyObjectType)type
{
    return type >= 0 && type < static_cast<NSInteger>(sizeof(kProxyTypeNames) / sizeof(kProxyTypeNames[0]))
               ? kProxyTypeNames[type]
               : nil;
}

@end
