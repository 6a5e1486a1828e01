#import "ObjC/MapView/MVAnnotationView.h"

#import "ObjC/MapView/MVAnnotation.h"

#import <Foundation/NSString.h>

@implementation MVAnnotationView

- (instancetype)initWithAnnotation:(MVAnnotation*)annotation reuseIdentifier:(NSString*)reuseIdentifier
{
    if (!(self = [super init]))
        return nil;
    _annotation = [annotation retain];
    _reuseIdentifier = [reuseIdentifier copy];
    return self;
}

- (void)dealloc
{
    [_reuseIdentifier release];
    [_annotation release];
    [super dealloc];
}

- (NSString*)reuseIdentifier
{
    return _reuseIdentifier;
}

- (MVAnnotation*)annotation
{
    return _annotation;
}

- (void)setAnnotation:(MVAnnotation*)annotation
{
    [annotation retain];
    [_annotation release];
    _annotation = annotation;
}

- (CGPoint)anchorPoint
{
    return _anchorPoint;
}

- (void)setAnchorPoint:(CGPoint)anchorPoint
{
    _anchorPoint = anchorPoint;
}

- (void)prepareForReuse
{
    [self setAnnotation:nil];
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> ReuseIdentifier: %@\nAnnotation: {%@}\n", [self class], self,
                                      _reuseIdentifier, [_annotation debugDescription]];
}

@end
