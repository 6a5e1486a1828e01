#pragma once

// How a route label's text is written: font size and outline size in points, the font's style, the colours of the
// letters and of their outline. Immutable; main thread.
//
//   MVMapObjectTextStyle* bold = [[[MVMapObjectTextStyle alloc] initWithFontSize:14 fontStyle:MVMapObjectFontStyleBold
//       textColor:[UIColor blackColor] borderSize:1 borderColor:white] autorelease];

#import <Foundation/NSObject.h>

#import "UIKit/UIColor.h"

@class NSString;

typedef NS_ENUM(NSInteger, MVMapObjectFontStyle) {
    MVMapObjectFontStyleRegular = 0,
    MVMapObjectFontStyleBold = 1,
    MVMapObjectFontStyleItalic = 2,
};

@interface MVMapObjectTextStyle : NSObject
{
    double _fontSize;
    MVMapObjectFontStyle _fontStyle;
    UIColor* _textColor;
    double _borderSize;
    UIColor* _borderColor;
}

// 12 points, regular, opaque black letters with a 1 point opaque white outline.
- (instancetype)init;
- (instancetype)initWithFontSize:(double)fontSize
                       fontStyle:(MVMapObjectFontStyle)fontStyle
                       textColor:(UIColor*)textColor
                      borderSize:(double)borderSize
                     borderColor:(UIColor*)borderColor;

- (double)fontSize;
- (MVMapObjectFontStyle)fontStyle;
- (UIColor*)textColor;
- (double)borderSize;
- (UIColor*)borderColor;

// Sizes within 1e-7 of each other, the same style, equal text colours (two nil text colours are not) and border
// colours (or both nil). The hash leaves the sizes out, so that styles equal within that tolerance hash alike.
- (BOOL)isEqual:(id)other;
- (NSUInteger)hash;
- (NSString*)debugDescription;

// The constant's name ("MVMapObjectFontStyleBold"); nil for a value outside the enumeration.
+ (NSString*)stringFromFontStyle:(MVMapObjectFontStyle)fontStyle;
@end
