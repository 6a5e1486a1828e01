#import "ObjC/Navigation/Guidance/MVSignpost.h"

#import "ObjC/Private/UIColor+SDK.h"
#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

@implementation MVSignpost

- (instancetype)initWithSignpostInfo:(const Morva::Navigation::NaviSignInfo&)sign
{
    if (!(self = [super init]))
        return nil;
    _textColor = [[UIColor colorWithSdkColor:sign.textColor] retain];
    _backgroundColor = [[UIColor colorWithSdkColor:sign.backgroundColor] retain];
    _borderColor = [[UIColor colorWithSdkColor:sign.borderColor] retain];
    _distance = sign.distance;
    _priority = sign.priority;
    _position = [[MVGeoCoordinate alloc] initWithSdkCoordinate:sign.position];
    _isOnRoute = sign.isOnRoute;
    NSMutableArray* const elements = [NSMutableArray arrayWithCapacity:sign.elements.size()];
    for (const Morva::Navigation::NaviSignInfo::SignElement& element : sign.elements)
        [elements addObject:[[[MVSignpostElement alloc] initWithSignpostElement:element] autorelease]];
    _elements = [elements copy];
    if (sign.junctionInfo.fromLanesCount != 0)
        _junctionInfo = [[MVJunctionInfo alloc] initWithJunction:sign.junctionInfo];
    return self;
}

- (void)dealloc
{
    [_textColor release];
    [_backgroundColor release];
    [_borderColor release];
    [_position release];
    [_elements release];
    [_junctionInfo release];
    [super dealloc];
}

- (UIColor*)textColor
{
    return _textColor;
}

- (UIColor*)backgroundColor
{
    return _backgroundColor;
}

- (UIColor*)borderColor
{
    return _borderColor;
}

- (NSUInteger)distance
{
    return _distance;
}

- (MVGeoCoordinate*)position
{
    return _position;
}

- (BOOL)isOnRoute
{
    return _isOnRoute;
}

- (NSArray*)elements
{
    return _elements;
}

- (MVJunctionInfo*)junctionInfo
{
    return _junctionInfo;
}

- (NSInteger)priority
{
    return _priority;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nTextColor: %@\nBackgroundColor: %@\nBorderColor: %@\nDistance: %lum\n"
                                      @"Position: {%@}\nIsOnRoute: %d\nElements {%@}\nJunctionView {%@}\n",
                                      _textColor, _backgroundColor, _borderColor, static_cast<unsigned long>(_distance),
                                      [_position debugDescription], _isOnRoute,
                                      ObjCPrivate::ArrayDebugDescription(_elements), [_junctionInfo debugDescription]];
}

@end
