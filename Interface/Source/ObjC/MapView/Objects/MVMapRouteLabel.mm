#import "ObjC/MapView/Objects/MVMapRouteLabel.h"

#import "ObjC/MapView/Objects/Internal/MapObjectValues.h"
#import "ObjC/Private/NSObject+SDK.h"
#import "UIKit/UIGeometry.h"

#import <Foundation/NSException.h>
#import <Foundation/NSString.h>

namespace
{
Morva::Point2<int> PixelSize(CGSize size)
{
    return {MapObjectValues::Pixels(size.width), MapObjectValues::Pixels(size.height)};
}

CGSize PointSize(const Morva::Point2<int>& pixels)
{
    return CGSizeMake(MapObjectValues::Points(pixels.x), MapObjectValues::Points(pixels.y));
}

bool SameSize(CGSize a, CGSize b)
{
    return a.width == b.width && a.height == b.height;
}

// Equal, nil never matching.
bool Same(id a, id b)
{
    return a != nil && [a isEqual:b];
}
}  // namespace

@implementation MVMapRouteLabel

- (instancetype)initWithText:(NSString*)text textStyle:(MVMapObjectTextStyle*)style placeOnRoute:(MVRoute*)route
{
    if (!(self = [super initWithCoordinate:nil type:MVMapObjectTypeRouteLabel]))
        return nil;
    _text = [text copy];
    _route = [route retain];
    _textStyle = style != nil ? [style retain] : [[MVMapObjectTextStyle alloc] init];
    _ptrMapRouteLabel = std::make_shared<Morva::Map::MapSmartLabel>(route != nil ? [route sdkRoutePtr] : nullptr,
                                                                    Morva::Position::GeoCoordinates{});
    _ptrMapRouteLabel->text.text = text != nil ? [text UTF8String] : "";
    _ptrMapRouteLabel->text.style = [MVMapRouteLabel sdktextStyleFromTextStyle:_textStyle];
    return self;
}

- (instancetype)initWithSdkRouteLabel:(const std::shared_ptr<Morva::Map::MapSmartLabel>&)label
{
    if (!(self = [super initWithCoordinate:nil type:MVMapObjectTypeRouteLabel]))
        return nil;
    // Raises for a label without a route: the object is released first, as an initialiser that fails is.
    if (!label || !label->route)
    {
        [self release];
        [NSException raise:NSInvalidArgumentException format:@"Passing nullptr to [MVRoute initWithSdkRoute:]!"];
    }
    _ptrMapRouteLabel = label;
    _route = [[MVRoute alloc] initWithSdkRoute:label->route];
    _text = [[NSString alloc] initWithUTF8String:label->text.text.c_str()];
    _textStyle = [[MVMapRouteLabel textStyleFromSdkTextStyle:label->text.style] retain];
    _image = [[UIImage imageWithSdkImage:label->image] retain];
    _styleImage = [[UIImage imageWithSdkImage:label->styleImage] retain];
    _anchorPosition = CGPointMake(label->anchor.x, label->anchor.y);
    _forcedSize = PointSize(label->forcedSize);
    _maxImageSize = PointSize(label->maxImageSize);
    _maxTextSize = PointSize(label->maxTextSize);
    _horizontalImageMirroringEnabled = label->horizontalMirroring;
    _verticalImageMirroringEnabled = label->verticalMirroring;
    return self;
}

- (void)dealloc
{
    [_text release];
    [_textStyle release];
    [_route release];
    [_image release];
    [_styleImage release];
    [super dealloc];
}

- (Morva::Map::MapObject*)sdkMapObject
{
    return _ptrMapRouteLabel.get();
}

- (NSString*)text
{
    return _text;
}

- (void)setText:(NSString*)text
{
    NSString* const kept = [text copy];
    [_text release];
    _text = kept;
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->text.text = kept != nil ? [kept UTF8String] : "";
    [self refreshInMapView];
}

- (MVMapObjectTextStyle*)textStyle
{
    return _textStyle;
}

- (void)setTextStyle:(MVMapObjectTextStyle*)style
{
    [style retain];
    [_textStyle release];
    _textStyle = style;
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->text.style = [MVMapRouteLabel sdktextStyleFromTextStyle:style];
    [self refreshInMapView];
}

- (MVRoute*)route
{
    return _route;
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
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->image = MapObjectValues::SdkImage(image);
    [self refreshInMapView];
}

- (UIImage*)styleImage
{
    return _styleImage;
}

- (void)setStyleImage:(UIImage*)image
{
    [image retain];
    [_styleImage release];
    _styleImage = image;
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->styleImage = MapObjectValues::SdkImage(image);
    [self refreshInMapView];
}

- (CGPoint)anchorPosition
{
    return _anchorPosition;
}

- (void)setAnchorPosition:(CGPoint)anchorPosition
{
    _anchorPosition = anchorPosition;
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->anchor = {static_cast<float>(anchorPosition.x), static_cast<float>(anchorPosition.y)};
    [self refreshInMapView];
}

- (CGSize)forcedSize
{
    return _forcedSize;
}

- (void)setForcedSize:(CGSize)size
{
    _forcedSize = size;
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->forcedSize = PixelSize(size);
    [self refreshInMapView];
}

- (CGSize)maxImageSize
{
    return _maxImageSize;
}

- (void)setMaxImageSize:(CGSize)size
{
    _maxImageSize = size;
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->maxImageSize = PixelSize(size);
    [self refreshInMapView];
}

- (CGSize)maxTextSize
{
    return _maxTextSize;
}

// Sent as the other two sizes are: the wrapped label carries it to the engine, and initWithSdkRouteLabel: reads it.
- (void)setMaxTextSize:(CGSize)size
{
    _maxTextSize = size;
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->maxTextSize = PixelSize(size);
    [self refreshInMapView];
}

- (BOOL)horizontalImageMirroringEnabled
{
    return _horizontalImageMirroringEnabled;
}

- (void)setHorizontalImageMirroringEnabled:(BOOL)enabled
{
    _horizontalImageMirroringEnabled = enabled;
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->horizontalMirroring = enabled;
    [self refreshInMapView];
}

- (BOOL)verticalImageMirroringEnabled
{
    return _verticalImageMirroringEnabled;
}

- (void)setVerticalImageMirroringEnabled:(BOOL)enabled
{
    _verticalImageMirroringEnabled = enabled;
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->verticalMirroring = enabled;
    [self refreshInMapView];
}

- (CGFloat)minZoomLevel
{
    return _ptrMapRouteLabel ? _ptrMapRouteLabel->minZoom : 0.0;
}

- (void)setMinZoomLevel:(CGFloat)zoomLevel
{
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->minZoom = static_cast<float>(zoomLevel);
    [self refreshInMapView];
}

- (CGFloat)maxZoomLevel
{
    return _ptrMapRouteLabel ? _ptrMapRouteLabel->maxZoom : 0.0;
}

- (void)setMaxZoomLevel:(CGFloat)zoomLevel
{
    if (_ptrMapRouteLabel)
        _ptrMapRouteLabel->maxZoom = static_cast<float>(zoomLevel);
    [self refreshInMapView];
}

- (std::shared_ptr<Morva::Map::MapSmartLabel>)ptrMapRouteLabel
{
    return _ptrMapRouteLabel;
}

- (void)setPtrMapRouteLabel:(const std::shared_ptr<Morva::Map::MapSmartLabel>&)label
{
    _ptrMapRouteLabel = label;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![super isEqual:other])
        return NO;
    MVMapRouteLabel* const label = [MVMapRouteLabel cast:other];
    if ([self sdkIdMatch:label])
        return YES;
    return label != nil && Same(_text, label->_text) && Same(_textStyle, label->_textStyle) &&
           Same(_route, label->_route) && _anchorPosition.x == label->_anchorPosition.x &&
           _anchorPosition.y == label->_anchorPosition.y && SameSize(_forcedSize, label->_forcedSize) &&
           SameSize(_maxImageSize, label->_maxImageSize) && SameSize(_maxTextSize, label->_maxTextSize) &&
           _horizontalImageMirroringEnabled == label->_horizontalImageMirroringEnabled &&
           _verticalImageMirroringEnabled == label->_verticalImageMirroringEnabled &&
           [self maxZoomLevel] == [label maxZoomLevel] && [self minZoomLevel] == [label minZoomLevel] &&
           MapObjectValues::SameImage(_image, label->_image) &&
           MapObjectValues::SameImage(_styleImage, label->_styleImage);
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"%@Text: %@\nTextStyle: %@\nAnchorPoisition: %@\nForcedMaxSize: %@\nMaxImageSize: %@\n"
                         @"MaxTextSize: %@\nHorizontalImageMirroringEnabled: %d\nVerticalImageMirroringEnabled: %d\n"
                         @"MinZoomLevel: %0.3f\nMaxZoomLevel: %0.3f",
                         [super debugDescription], _text, [_textStyle debugDescription],
                         NSStringFromCGPoint(_anchorPosition), NSStringFromCGSize(_forcedSize),
                         NSStringFromCGSize(_maxImageSize), NSStringFromCGSize(_maxTextSize),
                         _horizontalImageMirroringEnabled, _verticalImageMirroringEnabled, [self minZoomLevel],
                         [self maxZoomLevel]];
}

+ (std::int32_t)sdkFontStyleFromStyle:(MVMapObjectFontStyle)style
{
    switch (style)
    {
    case MVMapObjectFontStyleRegular:
        return Morva::Map::MapTextStyle::Regular;
    case MVMapObjectFontStyleItalic:
        return Morva::Map::MapTextStyle::Italic;
    default:
        return Morva::Map::MapTextStyle::Bold;
    }
}

+ (MVMapObjectTextStyle*)textStyleFromSdkTextStyle:(const Morva::Map::MapTextStyle&)style
{
    const bool kept =
        style.fontStyle == Morva::Map::MapTextStyle::Bold || style.fontStyle == Morva::Map::MapTextStyle::Italic;
    const auto fontStyle = static_cast<MVMapObjectFontStyle>(kept ? style.fontStyle : std::int32_t{0});
    return [[[MVMapObjectTextStyle alloc] initWithFontSize:style.fontSize
                                                 fontStyle:fontStyle
                                                 textColor:[UIColor colorWithSdkColor:style.textColor]
                                                borderSize:style.borderSize
                                               borderColor:[UIColor colorWithSdkColor:style.borderColor]] autorelease];
}

+ (Morva::Map::MapTextStyle)sdktextStyleFromTextStyle:(MVMapObjectTextStyle*)style
{
    Morva::Map::MapTextStyle converted;
    // A nil style (a message to nil gives garbage structs on this runtime, so each value is read explicitly).
    converted.fontSize = style != nil ? static_cast<float>([style fontSize]) : 0.0f;
    converted.textColor = MapObjectValues::SdkColor(style != nil ? [style textColor] : nil);
    converted.fontStyle = [MVMapRouteLabel sdkFontStyleFromStyle:style != nil ? [style fontStyle] : 0];
    converted.borderSize = style != nil ? static_cast<float>([style borderSize]) : 0.0f;
    converted.borderColor = MapObjectValues::SdkColor(style != nil ? [style borderColor] : nil);
    return converted;
}

@end
