#import "UIKit/UIImage.h"

#import <Foundation/NSData.h>
#import <Foundation/NSString.h>

#include "UIKit/Internal/PngImages.h"

@implementation UIImage

+ (UIImage*)imageWithContentsOfFile:(NSString*)path
{
    NSData* data = path != nil ? [NSData dataWithContentsOfFile:path] : nil;
    return data != nil ? [self imageWithData:data] : nil;
}

+ (UIImage*)imageWithData:(NSData*)data
{
    return [self imageWithData:data scale:1.0];
}

+ (UIImage*)imageWithData:(NSData*)data scale:(CGFloat)scale
{
    CGImageRef image = UIKitImages::DecodePng(static_cast<const std::uint8_t*>([data bytes]), [data length]);
    UIImage* decoded = [self imageWithCGImage:image scale:scale orientation:UIImageOrientationUp];
    CGImageRelease(image);
    return decoded;
}

+ (UIImage*)imageWithCGImage:(CGImageRef)image
{
    return [self imageWithCGImage:image scale:1.0 orientation:UIImageOrientationUp];
}

+ (UIImage*)imageWithCGImage:(CGImageRef)image scale:(CGFloat)scale orientation:(UIImageOrientation)orientation
{
    if (image == nullptr)
        return nil;
    return [[[self alloc] initWithCGImage:image scale:scale orientation:orientation] autorelease];
}

- (id)init
{
    self = [super init];
    if (self != nil)
        _scale = 1.0;
    return self;
}

- (id)initWithCGImage:(CGImageRef)image scale:(CGFloat)scale orientation:(UIImageOrientation)orientation
{
    (void)orientation;
    self = [super init];
    if (self != nil)
    {
        _image = CGImageRetain(image);
        _scale = scale > 0 ? scale : 1.0;
    }
    return self;
}

- (void)dealloc
{
    CGImageRelease(_image);
    [super dealloc];
}

- (CGImageRef)CGImage
{
    return _image;
}

- (CGFloat)scale
{
    return _scale;
}

- (CGSize)size
{
    return CGSizeMake(static_cast<CGFloat>(CGImageGetWidth(_image)) / _scale,
                      static_cast<CGFloat>(CGImageGetHeight(_image)) / _scale);
}

@end

NSData* UIImagePNGRepresentation(UIImage* image)
{
    const std::vector<std::uint8_t> file = UIKitImages::EncodePng([image CGImage]);
    return file.empty() ? nil : [NSData dataWithBytes:file.data() length:file.size()];
}
