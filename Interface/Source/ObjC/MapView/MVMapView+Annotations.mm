#import "ObjC/MapView/MVMapView+Annotations.h"

#import "ObjC/MapView/Internal/MVMapViewInternal.h"
#import "QuartzCore/CATransaction.h"
#import "UIKit/UIScreen.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSDate.h>
#import <Foundation/NSDictionary.h>
#import <Foundation/NSException.h>
#import <Foundation/NSLock.h>
#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>

#include "Dispatch/Dispatch.h"

#include <vector>

namespace
{
using Morva::Position::GeoBoundingBox;
using Morva::Position::GeoCoordinates;

constexpr NSUInteger kMaxNodePoints = 20;
constexpr NSUInteger kMaxPooledViewsPerIdentifier = 20;
// The engine's thread presents its frame without the annotations rather than wait longer.
constexpr NSTimeInterval kPlacementLockWait = 0.3;

const GeoBoundingBox kWorld({90.0, -180.0}, {-90.0, 180.0});

// The lock held for a scope of the main thread, released also when an exception leaves it.
class HeldLock
{
public:
    explicit HeldLock(NSLock* lock) : m_lock(lock) { [m_lock lock]; }
    ~HeldLock() { [m_lock unlock]; }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    NSLock* m_lock;
};

// The annotation's view in its container, without the exception of -[MVAnnotation annotationView] for a container
// whose first subview is another view, which neither thread may raise while it holds the lock.
MVAnnotationView* ShownView(MVAnnotation* annotation)
{
    NSArray* const subviews = [[annotation containerView] subviews];
    id const first = [subviews count] > 0 ? [subviews objectAtIndex:0] : nil;
    return [first isKindOfClass:[MVAnnotationView class]] ? first : nil;
}

bool HasForeignView(MVAnnotation* annotation)
{
    return ShownView(annotation) == nil && [[[annotation containerView] subviews] count] > 0;
}

// The array, taken out of it (emptied).
NSArray* TakeAll(NSMutableArray* array)
{
    NSArray* const taken = [NSArray arrayWithArray:array];
    [array removeAllObjects];
    return taken;
}

void RaiseUnlessAnnotations(NSArray* annotations)
{
    for (NSUInteger i = 0; i < [annotations count]; ++i)
        if (![[annotations objectAtIndex:i] isKindOfClass:[MVAnnotation class]])
            [NSException raise:NSInvalidArgumentException format:@"%@ is no MVAnnotation", [annotations objectAtIndex:i]];
}

// Without a coordinate an annotation has no place on the map.
void RaiseUnlessPlaced(NSArray* annotations)
{
    for (NSUInteger i = 0; i < [annotations count]; ++i)
        if ([[annotations objectAtIndex:i] coordinate] == nil)
            [NSException raise:NSInvalidArgumentException
                        format:@"%@ has no coordinate", [annotations objectAtIndex:i]];
}
}  // namespace

@implementation MVMapView (Annotations)

- (void)setupAnnotations
{
    _annotations = [[MVQuadTree alloc] initWithSdkRegion:kWorld maxNodePoints:kMaxNodePoints];
    _annotationsWithoutViews = [[NSMutableArray alloc] init];
    _annotationsDismissed = [[NSMutableArray alloc] init];
    _annotationsVisible = [[NSArray alloc] init];
    _allAnnotations = [[NSMutableArray alloc] init];
    _annotationViewsToDequeue = [[NSMutableDictionary alloc] init];
    _oldVisibleRect = GeoBoundingBox();
    _annotationsLock = [[NSLock alloc] init];
}

- (void)setPlacedMapView:(Morva::Map::MapView*)mapView
{
    const HeldLock held(_annotationsLock);
    _placedMapView = mapView;
}

- (void)releaseAnnotations
{
    NSArray* const lists[] = {_allAnnotations, _annotationsVisible, _annotationsWithoutViews, _annotationsDismissed};
    for (NSArray* list : lists)
        for (NSUInteger i = 0; i < [list count]; ++i)
        {
            MVAnnotation* const annotation = [list objectAtIndex:i];
            [[annotation containerView] removeFromSuperview];
            [annotation setContainerView:nil];
        }
    [_annotations release];
    [_annotationsWithoutViews release];
    [_annotationsDismissed release];
    [_annotationsVisible release];
    [_allAnnotations release];
    [_annotationViewsToDequeue release];
    [_annotationsLock release];
}

- (NSArray*)annotations
{
    return [NSArray arrayWithArray:_allAnnotations];
}

- (void)addAnnotation:(MVAnnotation*)annotation
{
    if (annotation == nil)
        [NSException raise:NSInvalidArgumentException format:@"No annotation to add"];
    [self addAnnotations:[NSArray arrayWithObject:annotation]];
}

- (void)addAnnotations:(NSArray*)annotations
{
    RaiseUnlessAnnotations(annotations);
    RaiseUnlessPlaced(annotations);
    const HeldLock held(_annotationsLock);
    _oldVisibleRect = GeoBoundingBox();
    for (NSUInteger i = 0; i < [annotations count]; ++i)
    {
        MVAnnotation* const annotation = [annotations objectAtIndex:i];
        // Twice in the tree it would be shown twice, and stay there once removed.
        if ([_allAnnotations indexOfObjectIdenticalTo:annotation] != NSNotFound)
            continue;
        MVQuadTreePoint* const point =
            [[[MVQuadTreePoint alloc] initAtCoordinate:[annotation coordinate] withData:annotation] autorelease];
        if ([_annotations insertPoint:point])
            [_allAnnotations addObject:annotation];
    }
}

- (void)removeAnnotation:(MVAnnotation*)annotation
{
    if (annotation != nil)
        [self removeAnnotations:[NSArray arrayWithObject:annotation]];
}

- (void)removeAnnotations:(NSArray*)annotations
{
    RaiseUnlessAnnotations(annotations);
    const HeldLock held(_annotationsLock);
    _oldVisibleRect = GeoBoundingBox();
    for (NSUInteger i = 0; i < [annotations count]; ++i)
        [_allAnnotations removeObjectIdenticalTo:[annotations objectAtIndex:i]];
    for (NSUInteger i = 0; i < [annotations count]; ++i)
    {
        MVAnnotation* const annotation = [annotations objectAtIndex:i];
        // One moved without being removed first is not where it was added.
        if (![_annotations removeData:annotation atSdkCoordinate:MorvaObjC::SdkCoordinateOf([annotation coordinate])])
            [_annotations removeDataAnywhere:annotation];
        [[annotation containerView] removeFromSuperview];
        [annotation setContainerView:nil];
        // A view given to it now would be shown over the map until the next placement.
        [_annotationsWithoutViews removeObjectIdenticalTo:annotation];
    }
}

- (MVAnnotationView*)dequeueReusableAnnotationViewWithIdentifier:(NSString*)identifier
{
    if (identifier == nil)
        return nil;
    NSMutableSet* const pooled = [_annotationViewsToDequeue objectForKey:identifier];
    if ([pooled count] == 0)
        return nil;
    MVAnnotationView* const view = [[[pooled anyObject] retain] autorelease];
    [pooled removeObject:view];
    [view prepareForReuse];
    if ([pooled count] == 0)
        [_annotationViewsToDequeue removeObjectForKey:identifier];
    return view;
}

- (void)willPresentRenderbuffer
{
    [CATransaction begin];
    _isAnnotationLock = NO;
    if (_annotationsLock == nil ||
        ![_annotationsLock lockBeforeDate:[NSDate dateWithTimeIntervalSinceNow:kPlacementLockWait]])
        return;
    // On the engine's thread the camera answers at once.
    Morva::Map::Camera* const camera = _placedMapView != nullptr ? _placedMapView->GetCamera() : nullptr;
    const GeoBoundingBox visible = camera != nullptr ? camera->GetMapRectangle() : GeoBoundingBox();
    if (visible.IsValid() && ![_annotations isEmpty] && !(visible == _oldVisibleRect))
        _isAnnotationLock = YES;  // kept for didPresentRenderbuffer
    else
        [_annotationsLock unlock];
}

- (void)didPresentRenderbuffer
{
    if (!_isAnnotationLock)
    {
        [CATransaction commit];
        return;
    }
    _isAnnotationLock = NO;
    _oldVisibleRect = _placedMapView->GetCamera()->GetMapRectangle();

    const NSUInteger dismissedBefore = [_annotationsDismissed count];
    [_annotationsDismissed addObjectsFromArray:_annotationsVisible];
    NSArray* const visible = [_annotations pointsInSdkRegion:_oldVisibleRect];
    [_annotationsVisible release];
    _annotationsVisible = visible != nil ? [visible copy] : [[NSArray alloc] init];

    std::vector<GeoCoordinates> coordinates;
    coordinates.reserve([_annotationsVisible count]);
    for (NSUInteger i = 0; i < [_annotationsVisible count]; ++i)
        coordinates.push_back(MorvaObjC::SdkCoordinateOf([[_annotationsVisible objectAtIndex:i] coordinate]));
    const std::vector<Morva::Point2<int>> pixels = _placedMapView->ScreenPointsFromGeoCoordinates(coordinates);
    const CGFloat scale = [[UIScreen mainScreen] scale];

    const NSUInteger waitingBefore = [_annotationsWithoutViews count];
    for (NSUInteger i = 0; i < [_annotationsVisible count] && i < pixels.size(); ++i)
    {
        const Morva::Point2<int>& pixel = pixels[i];
        if (pixel.x == Morva::Map::MapView::kNoScreenPoint.x || pixel.y == Morva::Map::MapView::kNoScreenPoint.y)
            continue;
        MVAnnotation* const annotation = [_annotationsVisible objectAtIndex:i];
        [annotation setScreenPoint:CGPointMake(pixel.x / scale, pixel.y / scale)];
        if (MVAnnotationView* const view = ShownView(annotation))
            [self updateAnnotationRect:view];
        else if (!HasForeignView(annotation) &&
                 (waitingBefore == 0 || [_annotationsWithoutViews indexOfObjectIdenticalTo:annotation] == NSNotFound))
            [_annotationsWithoutViews addObject:annotation];
        [_annotationsDismissed removeObjectIdenticalTo:annotation];
    }

    // At most one job of each kind waits on the main queue: it takes the whole list when it runs.
    const ObjCRuntime::WeakReference weakSelf(self);
    if (waitingBefore == 0 && [_annotationsWithoutViews count] > 0)
        dispatch_async(dispatch_get_main_queue(), [weakSelf] { [weakSelf.Get() processEmptyViewAnnotations]; });
    if (dismissedBefore == 0 && [_annotationsDismissed count] > 0)
        dispatch_async(dispatch_get_main_queue(), [weakSelf] { [weakSelf.Get() processDismissedAnnotations]; });

    [CATransaction commit];
    [_annotationsLock unlock];
}

- (void)processEmptyViewAnnotations
{
    MVAnnotation* unshown = nil;
    {
        const HeldLock held(_annotationsLock);
        // Taken out first: whatever the delegate does, a later placement lists the annotations again.
        NSArray* const waiting = TakeAll(_annotationsWithoutViews);
        for (NSUInteger i = 0; i < [waiting count]; ++i)
        {
            MVAnnotation* const annotation = [waiting objectAtIndex:i];
            const id<MVMapViewDelegate> delegate = [self delegate];
            if (![delegate respondsToSelector:@selector(mapView:viewForAnnotation:)])
            {
                NSLog(@"Implement [MVMapViewDelegate mapView:viewForAnnotation:] method to provide annotation views for "
                      @"map!");
                break;
            }
            MVAnnotationView* const view = [delegate mapView:self viewForAnnotation:annotation];
            if (view == nil)
            {
                unshown = [[annotation retain] autorelease];
                break;
            }
            if ([annotation containerView] == nil)
                [annotation setContainerView:[[[UIView alloc] init] autorelease]];
            [view setAnnotation:annotation];
            [[annotation containerView] addSubview:view];
            [self updateAnnotationRect:view];
            [self addSubview:[annotation containerView]];
        }
    }
    if (unshown != nil)
        [NSException raise:NSInternalInconsistencyException
                    format:@"Nil view returned for annotation %@, check if MVMapview.delegate is set and returns not nil "
                           @"UIView",
                           [unshown description]];
}

- (void)processDismissedAnnotations
{
    const HeldLock held(_annotationsLock);
    NSArray* const dismissed = TakeAll(_annotationsDismissed);
    for (NSUInteger i = 0; i < [dismissed count]; ++i)
    {
        MVAnnotation* const annotation = [dismissed objectAtIndex:i];
        [[annotation containerView] removeFromSuperview];
        MVAnnotationView* const view = [[ShownView(annotation) retain] autorelease];
        if (view == nil)
            continue;
        [view removeFromSuperview];
        [view setAnnotation:nil];
        NSString* const identifier = [view reuseIdentifier];
        if (identifier == nil)
            continue;
        NSMutableSet* pooled = [_annotationViewsToDequeue objectForKey:identifier];
        if (pooled == nil)
        {
            pooled = [NSMutableSet set];
            [_annotationViewsToDequeue setObject:pooled forKey:identifier];
        }
        if ([pooled count] < kMaxPooledViewsPerIdentifier)
            [pooled addObject:view];
    }
}

- (void)updateAnnotationRect:(MVAnnotationView*)view
{
    MVAnnotation* const annotation = [view annotation];
    if (annotation == nil)
        return;
    const CGRect own = [view frame];
    const CGPoint anchor = [view anchorPoint];
    const CGPoint at = [annotation screenPoint];
    const CGRect placed = CGRectMake(at.x - anchor.x, at.y - anchor.y, own.size.width, own.size.height);
    // The containers lie in the map view's own coordinates, so the map view's bounds, wherever it stands.
    const CGRect nearby = CGRectInset([self bounds], -1, -1);
    if (CGRectIntersectsRect(nearby, own) || CGRectIntersectsRect(nearby, placed))
        [[annotation containerView] setFrame:placed];
}

@end
