#import "ObjC/Navigation/LaneAssist/MVLaneAssistView.h"

#import "UIKit/UIGeometry.h"
#import "UIKit/UIScreen.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSValue.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{
// Not retained: a view leaves it in its dealloc. Main thread.
std::vector<MVLaneAssistView*>& AllViews()
{
    static std::vector<MVLaneAssistView*> views;
    return views;
}

int Pixels(CGFloat pixels)
{
    return pixels > 0 && pixels < 1 << 30 ? static_cast<int>(pixels) : 0;
}
}  // namespace

@implementation MVLaneAssistView

+ (Class)layerClass
{
    return [CAEAGLLayer class];
}

+ (NSArray*)allLaneAssistViews
{
    NSMutableArray* const views = [NSMutableArray arrayWithCapacity:AllViews().size()];
    for (MVLaneAssistView* view : AllViews())
        [views addObject:view];
    return views;
}

+ (void)releaseAllViews
{
    const std::vector<MVLaneAssistView*> views = AllViews();
    for (MVLaneAssistView* view : views)
        [view releaseSdkView];
}

- (id)initWithFrame:(CGRect)frame
{
    if ((self = [super initWithFrame:frame]))
        [self createSdkView];
    return self;
}

- (void)createSdkView
{
    [_eaglLayer release];
    _eaglLayer = [static_cast<CAEAGLLayer*>([self layer]) retain];
    [_eaglLayer setOpaque:NO];
    [self setContentScaleFactor:[[UIScreen mainScreen] scale]];
    [self setPixelSize];
    // The engine draws on the layer's host view, which the layer owns and this view keeps until the engine's view
    // is gone: nothing of this view needs to be retained for it.
    Morva::Map::LaneAssistView* made = nullptr;
    try
    {
        made = Morva::Map::LaneAssistView::CreateImpl(&[_eaglLayer hostView], Morva::Map::ELaneAssistType::Simple);
    }
    catch (const std::logic_error&)
    {
        // The framework does not run: a view that draws nothing.
    }
    Morva::Map::LaneAssistView::Delete(std::exchange(_ptrSdkView, made));
    if (_ptrSdkView != nullptr && std::find(AllViews().begin(), AllViews().end(), self) == AllViews().end())
        AllViews().push_back(self);
}

- (void)releaseSdkView
{
    Morva::Map::LaneAssistView* const view = std::exchange(_ptrSdkView, nullptr);
    if (view == nullptr)
        return;
    try
    {
        Morva::Map::LaneAssistView::Delete(view);
    }
    catch (const std::logic_error&)
    {
        // The framework stopped first: its engine views are gone with it.
    }
}

- (void)dealloc
{
    [self releaseSdkView];
    std::vector<MVLaneAssistView*>& views = AllViews();
    views.erase(std::remove(views.begin(), views.end(), self), views.end());
    [_eaglLayer release];
    [super dealloc];
}

- (void)setPixelSize
{
    const CGFloat scale = [self contentScaleFactor];
    _pixelSize = CGSizeMake(CGRectGetWidth([self bounds]) * scale, CGRectGetHeight([self bounds]) * scale);
}

- (NSValue*)pixelSize
{
    return [NSValue valueWithCGSize:_pixelSize];
}

- (CAEAGLLayer*)eaglLayer
{
    return _eaglLayer;
}

- (void)layoutSubviews
{
    [super layoutSubviews];
    if (_ptrSdkView == nullptr)
        return;
    [self setPixelSize];
    _ptrSdkView->Resize(Pixels(_pixelSize.width), Pixels(_pixelSize.height));
}

@end
