#pragma once

// A speech-bubble label placed on a route (or standing alone without one): its text in a style, an icon and the
// bubble's picture (a nine-patch image; none: the view's own bubble), its sizes in points, mirroring that lets the
// bubble flip to find room, shown between two zoom levels. Main thread.
//
//   MVMapRouteLabel* eta = [[[MVMapRouteLabel alloc] initWithText:@"12 min" textStyle:nil placeOnRoute:route]
//       autorelease];
//   [map addMapObject:eta];

#import "ObjC/MapView/Objects/MVMapObject.h"
#import "ObjC/MapView/Objects/MVMapObjectTextStyle.h"
#import "ObjC/Routing/MVRoute.h"
#import "UIKit/UIImage.h"

#include "Core/Map/Objects/MapSmartLabel.h"
#include "Core/Map/Objects/StyledText.h"

#include <memory>

@class NSString;

@interface MVMapRouteLabel : MVMapObject
{
    std::shared_ptr<Morva::Map::MapSmartLabel> _ptrMapRouteLabel;
    NSString* _text;
    MVMapObjectTextStyle* _textStyle;
    MVRoute* _route;
    UIImage* _image;
    UIImage* _styleImage;
    CGPoint _anchorPosition;
    CGSize _forcedSize;
    CGSize _maxImageSize;
    CGSize _maxTextSize;
    BOOL _horizontalImageMirroringEnabled;
    BOOL _verticalImageMirroringEnabled;
}

// The text (an empty one for nil, which a view refuses) in the style (nil: the default MVMapObjectTextStyle) on the
// route (nil: none).
- (instancetype)initWithText:(NSString*)text textStyle:(MVMapObjectTextStyle*)style placeOnRoute:(MVRoute*)route;
// Wraps the label (shared, not copied) and reads every property from it; a label without a route raises
// NSInvalidArgumentException, as MVRoute's initialiser does.
- (instancetype)initWithSdkRouteLabel:(const std::shared_ptr<Morva::Map::MapSmartLabel>&)label;

- (NSString*)text;
- (void)setText:(NSString*)text;
// Nil writes a style of size 0 and no colours.
- (MVMapObjectTextStyle*)textStyle;
- (void)setTextStyle:(MVMapObjectTextStyle*)style;
- (MVRoute*)route;
- (UIImage*)image;
- (void)setImage:(UIImage*)image;
- (UIImage*)styleImage;
- (void)setStyleImage:(UIImage*)image;
- (CGPoint)anchorPosition;
- (void)setAnchorPosition:(CGPoint)anchorPosition;
// Points, sent as pixels of the main screen (truncated); zero: no such size.
- (CGSize)forcedSize;
- (void)setForcedSize:(CGSize)size;
- (CGSize)maxImageSize;
- (void)setMaxImageSize:(CGSize)size;
- (CGSize)maxTextSize;
- (void)setMaxTextSize:(CGSize)size;
- (BOOL)horizontalImageMirroringEnabled;
- (void)setHorizontalImageMirroringEnabled:(BOOL)enabled;
- (BOOL)verticalImageMirroringEnabled;
- (void)setVerticalImageMirroringEnabled:(BOOL)enabled;
// 0 and 21 for a new label.
- (CGFloat)minZoomLevel;
- (void)setMinZoomLevel:(CGFloat)zoomLevel;
- (CGFloat)maxZoomLevel;
- (void)setMaxZoomLevel:(CGFloat)zoomLevel;

// Replacing the wrapped label sends nothing to a view.
- (std::shared_ptr<Morva::Map::MapSmartLabel>)ptrMapRouteLabel;
- (void)setPtrMapRouteLabel:(const std::shared_ptr<Morva::Map::MapSmartLabel>&)label;

// The same object on a map, or equal as map objects with equal text, style and route (nil never matches), sizes,
// mirroring, zoom limits and images (equal PNG bytes).
- (BOOL)isEqual:(id)other;
- (NSString*)debugDescription;

// 0 and 2 keep their number; anything else is bold.
+ (std::int32_t)sdkFontStyleFromStyle:(MVMapObjectFontStyle)style;
+ (MVMapObjectTextStyle*)textStyleFromSdkTextStyle:(const Morva::Map::MapTextStyle&)style;
+ (Morva::Map::MapTextStyle)sdktextStyleFromTextStyle:(MVMapObjectTextStyle*)style;
@end
