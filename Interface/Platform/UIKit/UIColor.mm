#import "UIKit/UIColor.h"

#import "UIKit/UIImage.h"

#include <functional>

@implementation UIColor

+ (UIColor*)colorWithRed:(CGFloat)red green:(CGFloat)green blue:(CGFloat)blue alpha:(CGFloat)alpha
{
    UIColor* color = [[[self alloc] init] autorelease];
    color->_components[0] = red;
    color->_components[1] = green;
    color->_components[2] = blue;
    color->_components[3] = alpha;
    return color;
}

+ (UIColor*)blackColor
{
    return [self colorWithRed:0 green:0 blue:0 alpha:1];
}

+ (UIColor*)colorWithPatternImage:(UIImage*)image
{
    if (image == nil)
        return nil;
    UIColor* color = [[[self alloc] init] autorelease];
    color->_patternImage = [image retain];
    return color;
}

- (void)dealloc
{
    [_patternImage release];
    [super dealloc];
}

- (id)copyWithZone:(NSZone*)zone
{
    (void)zone;
    return [self retain];
}

- (BOOL)getRed:(CGFloat*)red green:(CGFloat*)green blue:(CGFloat*)blue alpha:(CGFloat*)alpha
{
    if (_patternImage != nil)
        return NO;
    CGFloat* const outputs[] = {red, green, blue, alpha};
    for (int index = 0; index < 4; ++index)
    {
        if (outputs[index] != nullptr)
            *outputs[index] = _components[index];
    }
    return YES;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![other isKindOfClass:[UIColor class]])
        return NO;
    UIColor* color = other;
    if (_patternImage != nil || color->_patternImage != nil)
        return _patternImage == color->_patternImage;
    for (int index = 0; index < 4; ++index)
    {
        if (_components[index] != color->_components[index])
            return NO;
    }
    return YES;
}

- (NSUInteger)hash
{
    if (_patternImage != nil)
        return [_patternImage hash];
    NSUInteger hash = 0;
    for (CGFloat component : _components)
        hash = hash * 31 + std::hash<CGFloat>{}(component);
    return hash;
}

@end
