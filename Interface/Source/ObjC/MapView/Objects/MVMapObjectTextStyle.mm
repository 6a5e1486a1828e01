#import "ObjC/MapView/Objects/MVMapObjectTextStyle.h"

#import "ObjC/MapView/Objects/Internal/MapObjectValues.h"
#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSString.h>

#include <cmath>

namespace
{
NSString* const kFontStyleNames[] = {@"MVMapObjectFontStyleRegular", @"MVMapObjectFontStyleBold",
                                     @"MVMapObjectFontStyleItalic"};

constexpr double kSizeTolerance = 1e-7;
}  // namespace

@implementation MVMapObjectTextStyle

- (instancetype)init
{
    return [self initWithFontSize:12
                        fontStyle:MVMapObjectFontStyleRegular
                        textColor:[UIColor blackColor]
                       borderSize:1
                      borderColor:[UIColor colorWithRed:1 green:1 blue:1 alpha:1]];
}

- (instancetype)initWithFontSize:(double)fontSize
                       fontStyle:(MVMapObjectFontStyle)fontStyle
                       textColor:(UIColor*)textColor
                      borderSize:(double)borderSize
                     borderColor:(UIColor*)borderColor
{
    if (!(self = [super init]))
        return nil;
    _fontSize = fontSize;
    _fontStyle = fontStyle;
    _textColor = [textColor retain];
    _borderSize = borderSize;
    _borderColor = [borderColor retain];
    return self;
}

- (void)dealloc
{
    [_textColor release];
    [_borderColor release];
    [super dealloc];
}

- (double)fontSize
{
    return _fontSize;
}

- (MVMapObjectFontStyle)fontStyle
{
    return _fontStyle;
}

- (UIColor*)textColor
{
    return _textColor;
}

- (double)borderSize
{
    return _borderSize;
}

- (UIColor*)borderColor
{
    return _borderColor;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    MVMapObjectTextStyle* const style = [MVMapObjectTextStyle cast:other];
    return style != nil && MapObjectValues::SameColor(_borderColor, style->_borderColor) &&
           std::fabs(_fontSize - style->_fontSize) < kSizeTolerance && _fontStyle == style->_fontStyle &&
           _textColor != nil && [_textColor isEqual:style->_textColor] &&
           std::fabs(_borderSize - style->_borderSize) < kSizeTolerance;
}

- (NSUInteger)hash
{
    return static_cast<NSUInteger>(_fontStyle) ^ [_textColor hash] ^ [_borderColor hash];
}

- (NSString*)debugDescription
{
    return
        [NSString stringWithFormat:@"<%@: %p> FontSize: %0.3f\nFontStyle: %@\nTextColor: %@\nBorderSize: "
                                   @"%0.3f\nBorderColor: %@\n",
                                   [self class], self, _fontSize, [MVMapObjectTextStyle stringFromFontStyle:_fontStyle],
                                   _textColor, _borderSize, _borderColor];
}

+ (NSString*)stringFromFontStyle:(MVMapObjectFontStyle)fontStyle
{
    return fontStyle >= MVMapObjectFontStyleRegular && fontStyle <= MVMapObjectFontStyleItalic
               ? kFontStyleNames[fontStyle]
               : nil;
}

@end
