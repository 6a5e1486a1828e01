#import "ObjC/MapView/Objects/MVMapMarker.h"

#import "ObjC/MapView/Objects/Internal/MapObjectValues.h"
#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSString.h>

@interface MVMapMarker ()
// The insets in pixels of the current image into the wrapped marker.
- (void)convertClickableAreaInsets;
@end

@implementation MVMapMarker

- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate image:(UIImage*)image
{
    if (!(self = [super initWithCoordinate:coordinate type:MVMapObjectTypeMarker]))
        return nil;
    _ptrMapMarker = std::make_shared<Morva::Map::MapMarker>(MorvaObjC::SdkCoordinateOf(coordinate));
    [self setImage:image];
    [self setAnchorPosition:CGPointMake(0.5, 0.5)];
    return self;
}

- (void)dealloc
{
    [_image release];
    [super dealloc];
}

- (Morva::Map::MapObject*)sdkMapObject
{
    return _ptrMapMarker.get();
}

- (UIImage*)image
{
    return _image;
}

- (void)setImage:(UIImage*)image
{
    [image retain];
    [_image release];
    _image = image;
    if (_ptrMapMarker)
        _ptrMapMarker->image = MapObjectValues::SdkImage(image);
    // The insets are points of the image: in pixels of the new one.
    [self convertClickableAreaInsets];
    [self refreshInMapView];
}

- (CGPoint)anchorPosition
{
    return _anchorPosition;
}

- (void)setAnchorPosition:(CGPoint)anchorPosition
{
    _anchorPosition = anchorPosition;
    if (_ptrMapMarker)
        _ptrMapMarker->anchor = {static_cast<float>(anchorPosition.x), static_cast<float>(anchorPosition.y)};
    [self refreshInMapView];
}

- (CGFloat)minZoomLevel
{
    return _ptrMapMarker ? _ptrMapMarker->minZoom : 0.0;
}

- (void)setMinZoomLevel:(CGFloat)zoomLevel
{
    if (_ptrMapMarker)
        _ptrMapMarker->minZoom = static_cast<float>(zoomLevel);
    [self refreshInMapView];
}

- (CGFloat)maxZoomLevel
{
    return _ptrMapMarker ? _ptrMapMarker->maxZoom : 0.0;
}

- (void)setMaxZoomLevel:(CGFloat)zoomLevel
{
    if (_ptrMapMarker)
        _ptrMapMarker->maxZoom = static_cast<float>(zoomLevel);
    [self refreshInMapView];
}

- (UIEdgeInsets)clickableAreaInsets
{
    return _clickableAreaInsets;
}

- (void)setClickableAreaInsets:(UIEdgeInsets)insets
{
    _clickableAreaInsets = insets;
    [self convertClickableAreaInsets];
    [self refreshInMapView];
}

- (void)convertClickableAreaInsets
{
    const double scale = _image != nil ? [_image scale] : 0.0;
    const UIEdgeInsets& insets = _clickableAreaInsets;
    if (_ptrMapMarker)
        _ptrMapMarker->clickableInsets = {MapObjectValues::Int32(insets.left * scale, /*round=*/true),
                                          MapObjectValues::Int32(insets.top * scale, /*round=*/true),
                                          MapObjectValues::Int32(insets.right * scale, /*round=*/true),
                                          MapObjectValues::Int32(insets.bottom * scale, /*round=*/true)};
}

- (std::shared_ptr<Morva::Map::MapMarker>)ptrMapMarker
{
    return _ptrMapMarker;
}

- (void)setPtrMapMarker:(const std::shared_ptr<Morva::Map::MapMarker>&)marker
{
    _ptrMapMarker = marker;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![super isEqual:other])
        return NO;
    MVMapMarker* const marker = [MVMapMarker cast:other];
    if (marker == nil || ![marker isKindOfClass:[self class]])
        return NO;
    if ([self sdkIdMatch:marker])
        return YES;
    return _anchorPosition.x == marker->_anchorPosition.x && _anchorPosition.y == marker->_anchorPosition.y &&
           [self minZoomLevel] == [marker minZoomLevel] && [self maxZoomLevel] == [marker maxZoomLevel] &&
           MapObjectValues::SameImage(_image, marker->_image);
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@\nAnchorPosition: %@\nMinZoomLevel: %0.3f\nMaxZoomLevel: %0.3f",
                                      [super debugDescription], NSStringFromCGPoint(_anchorPosition),
                                      [self minZoomLevel], [self maxZoomLevel]];
}

@end
