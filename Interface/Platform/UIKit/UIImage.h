#pragma once

#import <Foundation/NSObject.h>

#include "CoreGraphics/CGGeometry.h"
#include "CoreGraphics/CGImage.h"

@class NSData;
@class NSString;

typedef NS_ENUM(NSInteger, UIImageOrientation) {
    UIImageOrientationUp = 0,
};

// UIKit's images: a CoreGraphics image of pixels (CoreGraphics/CGImage.h) shown at a scale, so that its size in
// points is its size in pixels divided by the scale. PNG files of any colour type and depth are read (16-bit channels
// cut to 8 bits, no gamma applied). An image made without pixels (init) has no CGImage and a size of zero. Immutable.
@interface UIImage : NSObject
{
    CGImageRef _image;
    CGFloat _scale;
}

// Nil when the file cannot be read or is no PNG picture.
+ (UIImage*)imageWithContentsOfFile:(NSString*)path;
// A PNG file's bytes at scale 1, or at the scale given; nil for bytes that are no PNG picture.
+ (UIImage*)imageWithData:(NSData*)data;
+ (UIImage*)imageWithData:(NSData*)data scale:(CGFloat)scale;
// Holds a reference to the image; nil for a null one. A scale that is not above zero (or no number) counts as 1.
+ (UIImage*)imageWithCGImage:(CGImageRef)image;
+ (UIImage*)imageWithCGImage:(CGImageRef)image scale:(CGFloat)scale orientation:(UIImageOrientation)orientation;
- (id)initWithCGImage:(CGImageRef)image scale:(CGFloat)scale orientation:(UIImageOrientation)orientation;

// Null for an image without pixels; the image keeps its own reference.
- (CGImageRef)CGImage;
- (CGFloat)scale;
// Points: pixels divided by the scale.
- (CGSize)size;
@end

// The image as a PNG file of 8-bit RGBA, its colours divided by alpha again; nil for nil or an image without pixels.
NSData* UIImagePNGRepresentation(UIImage* image);
